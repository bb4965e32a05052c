#pragma once
#include <string>

#include "state/StateController.h"
#include "state/locale/LocaleController.h"
#include "state/pause/PauseController.h"
#include "state/settings/SettingsController.h"
#include "state/time/TimeController.h"

// Controllers whose work has not been written yet. Each is registered under its
// save key so the save documents keep their full layout; it loads and saves
// nothing, so its element stays empty. Writing a controller removes its line.

namespace Velmoran::State {
using Quenzal::State::StateController;
}  // namespace Velmoran::State
