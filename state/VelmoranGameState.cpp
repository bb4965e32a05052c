/*
 * Builds the game's set of controllers, tying each controller type to the key its data has in the
 * save. Reload lets the base class do its part first, then registers the controllers one after
 * another, and starts the initial actions once the list is complete. Controllers find each other
 * through their static Instance(), so this list decides which of them exist at all.
 */
#include "state/VelmoranGameState.h"

#include "state/ScenesController.h"
#include "state/ads/AdController.h"
#include "state/balance/BalanceController.h"
#include "state/boosters/BoostersController.h"
#include "state/chests/ChestsController.h"
#include "state/customization/QuestCustomizationController.h"
#include "state/daily/DailyRewardsController.h"
#include "state/dailyoffer/DailyOfferController.h"
#include "state/dailytasks/DailyTasksController.h"
#include "state/dialogues/DialoguesContoller.h"
#include "state/download/DownloadController.h"
#include "state/episodes/EpisodesController.h"
#include "state/DefsController.h"
#include "state/level/LevelController.h"
#include "state/map/MapController.h"
#include "state/moves/MovesController.h"
#include "state/offers/OffersController.h"
#include "state/pets/PetController.h"
#include "state/fortunewheel/FortuneWheelController.h"
#include "state/piggybank/PiggyBankController.h"
#include "state/progress/ProgressController.h"
#include "state/purchases/PurchasesController.h"
#include "state/rateus/RateUsController.h"
#include "state/rewards/RewardController.h"
#include "state/LoadingController.h"
#include "state/templates/TemplatesController.h"
#include "state/witchcinema/WitchCinemaController.h"
#include "state/social/SocialFacebookController.h"
#include "state/tasks/TaskController.h"
#include "state/trippleoffer/TrippleOfferController.h"
#include "state/tutorial/TutorialController.h"
#include "state/unlimitedlives/UnlimitedLivesController.h"
#include "state/welcomeback/WelcomeBackController.h"
#include "state/winstreak/WinStreakController.h"

namespace Velmoran::State {

// `reset_profile` matters only to the base call; the same controllers are registered either way. A
// type may be listed once only, because the StateController constructor throws std::logic_error
// while another instance of that type is live.
void VelmoranGameState::Reload(bool reset_profile) {
    GameState::Reload(reset_profile);
    // Save keys in the order every pass visits them; the order is part of the
    // save layout and of what a controller may rely on while it loads.
    Register<BalanceController>("balance");
    // Other controllers take their settings from here; AdController, for one, dereferences
    // DefsController::Instance() in PostLoad without a null check, so this entry must not be
    // dropped.
    Register<DefsController>("defs");
    // The key is what the save knows, and it need not match the class name: here "prefabs",
    // further down "loader" for LoadingController. Renaming a class is harmless to saves, renaming
    // a key is not.
    Register<TemplatesController>("prefabs");
    Register<LevelController>("level");
    Register<ProgressController>("progress");
    Register<BoostersController>("boosters");
    Register<MapController>("map");
    // Saves nothing, yet has to be registered so that ScenesController::Instance() finds it.
    Register<ScenesController>("scenes");
    Register<TutorialController>("tutorial");
    Register<PurchasesController>("purchases");
    Register<RewardController>("rewards");
    Register<AdController>("ads");
    Register<DialoguesContoller>("dialogues");
    // ScenesController, registered earlier, uses this one, but looks it up only when a scene load
    // starts, so their order does not matter for that.
    Register<LoadingController>("loader");
    Register<RateUsController>("rate_us");
    Register<FortuneWheelController>("fortune_wheel");
    Register<WitchCinemaController>("witch_cinema");
    // The entries spelled with Quenzal::State are the framework's own controllers, which live
    // outside this namespace.
    Register<Quenzal::State::DailyRewardsController>("daily_rewards");
    Register<ChestsController>("chests");
    Register<PetController>("pets");
    Register<WinStreakController>("win_streak");
    Register<PiggyBankController>("piggy_bank");
    Register<WelcomeBackController>("welcome_back");
    Register<TaskController>("tasks");
    Register<OffersController>("offers");
    Register<DailyOfferController>("daily_offers");
    Register<DailyTasksController>("daily_tasks");
    Register<MovesController>("moves_controller");
    Register<EpisodesController>("episodes");
    Register<Quenzal::State::SocialFacebookController>("social_facebook_controller");
    Register<Quenzal::State::DownloadController>("download_controller");
    Register<UnlimitedLivesController>("unlimited_lives_controller");
    Register<TrippleOfferController>("tripple_offer_controller");
    Register<QuestCustomizationController>("quest_customization_controller");
    // Kept last so that the actions start with every controller above registered.
    InitialActions();
}

}  // namespace Velmoran::State
