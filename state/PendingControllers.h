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
class FortuneWheelController : public StateController<FortuneWheelController> { using StateController::StateController; };
class OffersController : public StateController<OffersController> { using StateController::StateController; };
class DailyOfferController : public StateController<DailyOfferController> { using StateController::StateController; };
class EpisodesController : public StateController<EpisodesController> { using StateController::StateController; };
class UnlimitedLivesController : public StateController<UnlimitedLivesController> { using StateController::StateController; };
class TrippleOfferController : public StateController<TrippleOfferController> { using StateController::StateController; };
class QuestCustomizationController : public StateController<QuestCustomizationController> { using StateController::StateController; };
}  // namespace Velmoran::State
