#pragma once
#include "common/BoosterName.h"
#include "windows/IconCatalogue.h"

namespace Velmoran::Game {

// Pictures by booster.
using BoosterIconsConfig = IconCatalogue<State::BoosterName>;

}  // namespace Velmoran::Game
