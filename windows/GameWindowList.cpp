/*
 * Registers the game's windows: for each one a template factory with the resources and its class
 * with WindowManager, both under the same path. A WindowTemplateSpec describes the common frame;
 * Spec makes it, and WithPanel and Over adjust it. When a template is asked for, the factory in
 * Add builds the frame, puts the window's component on its root and lets the SetUp function
 * connect the built parts to it. RegisterGameWindows holds the whole table and ends with the lists
 * of windows to keep alive and to preload.
 */
#include "windows/GameWindowList.h"

#include <functional>
#include <string>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/TypeName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "presentation/windows/WindowManager.h"
#include "windows/CustomizationWindowTemplates.h"
#include "windows/DailyBonusTemplates.h"
#include "windows/DailyTaskTemplates.h"
#include "windows/IntroduceBoosterWindowTemplate.h"
#include "windows/IntroduceTasksWindow.h"
#include "windows/ItemIconTemplates.h"
#include "windows/LevelWindowTemplates.h"
#include "windows/MapWindowTemplates.h"
#include "windows/OfferWindowTemplates.h"
#include "windows/BoosterTip.h"
#include "windows/PowerupTip.h"
#include "windows/PreLoadingWindow.h"
#include "windows/SimpleTip.h"
#include "windows/SaveResolveConflictsWindow.h"
#include "windows/ShopWindowTemplates.h"
#include "windows/TasksWindowTemplates.h"
#include "windows/TimedFeatureWindowTemplates.h"
#include "windows/WindowTemplate.h"
#include "windows/piggybank/PiggyBankWindowTemplate.h"
#include "windows/unlimitedlives/UnlimitedLivesOfferWindowTemplate.h"
#include "windows/wheel/WheelWindowTemplates.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowClass;
using Quenzal::Common::UI::WindowManager;
using Quenzal::Common::UI::WindowType;

namespace {

// `key` names the window in the text tables: "windows/<key>/title".
WindowTemplateSpec Spec(const std::string& key, WindowType type, std::vector<std::string> buttons,
                        bool closable = true) {
    // The key \"map_leave\" gives the title \"windows/map_leave/title\". `closable` sets the close
    // button and closing by a tap on the background together, so a window with false needs another
    // way out: a button, its own code or a timed end.
    WindowTemplateSpec spec;
    spec.type = type;
    spec.titleKey = "windows/" + key + "/title";
    spec.buttons = std::move(buttons);
    spec.closeButton = closable;
    spec.backgroundHide = closable;
    return spec;
}

// Takes and returns the spec by value, as Over does, so the two can be nested around Spec in
// either order. Windows that don't use it keep the spec's default size.
WindowTemplateSpec WithPanel(WindowTemplateSpec spec, Engine::Vec2 size) {
    spec.panelSize = size;
    return spec;
}

// Windows that open over another open window sort above it, so the dimming
// between them covers the one below (its parts outside the new panel too).
// Over the start-level window, the daily bonus or a level window:
constexpr int kOverWindowOrder = 20;
// The shop, which those can open:
constexpr int kShopOrder = 30;
// The store's questions and answers, which can come over the shop:
constexpr int kStoreDialogOrder = 40;

// A window goes above those it can open over: lives at 20, the shop at 30, and a store question at
// 40 on top of both. A new window that opens from one of these needs an order above its opener's.
WindowTemplateSpec Over(WindowTemplateSpec spec, int order) {
    spec.order = order;
    return spec;
}

// An overlay over the map: no panel, no dimming.
WindowTemplateSpec IntroduceSpec() {
    // Not closable and without buttons, so nothing in the frame ends it; the window's component
    // has to.
    WindowTemplateSpec spec = Spec("introduce_customization", WindowType::IntroduceCustomizationWindow, {}, false);
    spec.withBackground = false;
    return spec;
}

// Fills the window's own component from the built parts.
template <class T>
using SetUp = std::function<void(WindowTemplateParts&, T&)>;

template <class T>
void Add(const std::string& path, WindowTemplateSpec spec, SetUp<T> setUp = {}) {
    // \"Prefabs/Windows/Shops/PiggyBankWindow\" gives \"PiggyBankWindow\". A path without a slash
    // is taken whole, because npos + 1 wraps to 0.
    spec.name = path.substr(path.rfind('/') + 1);
    // The spec and the setup function are captured by value: the factory is kept by the resources
    // and can run long after Add has returned. The name has to be set before this line, or the
    // copy would lack it.
    Engine::Resources::RegisterTemplate(path, [spec, setUp] {
        WindowTemplateParts parts = BuildWindowTemplate(spec);
        // The component joins the finished frame, and only then does setUp run, so it can count on
        // both the parts and the window being there. An empty setUp leaves the component with its
        // defaults.
        T& window = parts.root->AddComponent<T>();
        if (setUp) setUp(parts, window);
        return parts.root;
    });
    // Uses the path of the template above, so that showing the class T finds the template built
    // for it.
    WindowManager::RegisterWindow<T>(path, spec.name);
}

// The loading screen covers everything, fades by itself and never closes by a tap.
// The loading screen's tips: its title with one line of advice under it.
void AddLoadingTips(Engine::GameObject& panel, Engine::Vec2 titleAt) {
    constexpr Engine::Color kTipText{0.3f, 0.2f, 0.12f, 1};
    const auto tip = [&](const std::string& id) -> Engine::GameObject& {
        // Each tip is its own object over the panel's content, named after its id: \"match\"
        // becomes \"Tip_match\" and reads \"windows/pre_loading/tips/match\". A new tip therefore
        // needs a text under that key.
        auto& object = Part(panel, "Tip_" + id, {900, 600}, {});
        LocalizedText(object, "Title", "windows/pre_loading/title", {800, 120}, titleAt, 56, kTipText);
        LocalizedText(object, "Text", "windows/pre_loading/tips/" + id, {820, 300}, {0, 0}, 44, kTipText);
        // Tips start hidden, so they don't lie over one another or over the plain title. The tip
        // component is added by the caller afterwards, to an object that is already inactive.
        object.SetActive(false);
        return object;
    };
    tip("match").AddComponent<SimpleTip>();
    tip("moves").AddComponent<SimpleTip>();
    // These two tips need data besides their text: a booster kind here and a tutorial id in the
    // next line. Both are set on the template, so the copies made from it carry them.
    tip("bomb").AddComponent<BoosterTip>().kind = State::BoosterName::STARTUP_BOMB;
    tip("powerup").AddComponent<PowerupTip>().boosterTutorialId = "tut_level_002";
}

void SetUpPreLoading(WindowTemplateParts& parts, PreLoadingWindow& window) {
    // Dereferenced without a check, as BuildWindowTemplate is expected to put the controller on
    // the root. The window brings its own fade, so the controller's opening and closing animations
    // are switched off.
    auto& controller = *parts.root->GetComponent<WindowController>();
    controller.StartAnim = WindowController::StartAnimType::NoAnim;
    controller.EndAnim = WindowController::EndAnimType::NoAnim;
    controller.WithBackground = false;
    // Well above the highest order in the window table, 40, so that no window or store question
    // shows over the loading screen.
    controller.OverrideCanvas->SetSortingOrder(100);
    controller.MaxOrderInLayer = 100;
    window.canvasGroup = &parts.content->AddComponent<Engine::CanvasGroup>();
    // The frame's ordinary title doubles as the view for loading without a tip. The tips put their
    // own titles at the same anchored position, so the heading doesn't jump between the two.
    window.LoadingScreenWithoutTips = parts.title;
    AddLoadingTips(*parts.content, parts.title->GetComponent<Engine::RectTransform>()->AnchoredPosition());
}

// Level, gold and stars of each save in two columns, and the cloud save's date.
void SetUpSaveConflict(WindowTemplateParts& parts, SaveResolveConflictsWindow& window) {
    // Makes an empty label under the content and returns a reference to it; the window writes the
    // figures when it shows.
    auto figure = [&](const std::string& name, float x, float y) {
        auto object = Engine::GameObject::Create(name, parts.content);
        auto& rect = object->AddComponent<Engine::RectTransform>();
        rect.SetSizeDelta({380, 90});
        rect.SetAnchoredPosition({x, y});
        return Engine::Ref<Engine::Label>(&object->AddComponent<Engine::Label>());
    };
    // Local figures stand at x -220 and remote ones at 220. At 380 wide and centred, they span
    // -410 to -30 and 30 to 410, so 60 stays free between the columns. Rows are 120 apart, and the
    // date takes a fourth row on the remote side alone.
    window.localLevel = figure("LocalLevel", -220, 250);
    window.localGold = figure("LocalGold", -220, 130);
    window.localStars = figure("LocalStars", -220, 10);
    window.remoteLevel = figure("RemoteLevel", 220, 250);
    window.remoteGold = figure("RemoteGold", 220, 130);
    window.remoteStars = figure("RemoteStars", 220, 10);
    window.remoteSaveDate = figure("RemoteSaveDate", 220, -110);
    // The index follows the button list given to Spec for this window, {\"local\", \"remote\"}.
    // Swapping the names there without swapping these would make each button pick the other save.
    // at() throws if a button is missing.
    window.localSaveButton = parts.buttons.at(0)->GetComponent<Engine::Button>();
    window.remoteSaveButton = parts.buttons.at(1)->GetComponent<Engine::Button>();
}

}  // namespace

// The windows' frames are built in the factories, not here, so the order of the Add calls doesn't
// matter to them. A new window needs one Add call with its path, key, type and buttons, and title
// and button texts to go with the key.
void RegisterGameWindows() {
    Engine::Resources::RegisterTemplate(WindowManager::BackgroundPath, BuildBackgroundTemplate);
    RegisterItemIconTemplates();
    Add<RateUsWindow>("Prefabs/Windows/RateUsWindow", Spec("rate_us", WindowType::RateUsWindow, {"rate", "never"}), SetUpRateUs);
    Add<StartLevelWindow>("Prefabs/Windows/StartLevelWindow", Spec("start_level", WindowType::StartLevelWindow, {"play"}),
        SetUpStartLevel);
    Add<PreLoadingWindow>("Prefabs/Windows/PreLoadingWindow", Spec("pre_loading", WindowType::PreLoadingWindow, {}, false), SetUpPreLoading);
    Add<LevelLeaveWindow>("Prefabs/Windows/LevelLeaveWindow", Spec("level_leave", WindowType::LevelLeaveWindow, {"leave"}),
        SetUpLevelLeave);
    Add<LevelSettingsWindow>("Prefabs/Windows/LevelSettingsWindow", WithPanel(Spec("level_settings", WindowType::LevelSettingsWindow, {"leave", "about"}), {900, 500}),
        SetUpLevelSettings);
    // No close button and no background tap: the player leaves by one of the three buttons, so a
    // finished level's result can't be dismissed unanswered.
    Add<LevelWinWindow>("Prefabs/Windows/LevelWinWindow", Spec("level_win", WindowType::LevelWinWindow, {"continue", "claim", "watch"}, false),
        SetUpLevelWin);
    Add<LevelAddMovesWindow>("Prefabs/Windows/Shops/LevelAddMovesWindow", Spec("level_add_moves", WindowType::LevelAddMovesWindow, {"buy", "watch"}),
        SetUpLevelAddMoves);
    Add<LevelBuyBoostersWindow>("Prefabs/Windows/Shops/LevelBuyBoostersWindow", Spec("level_buy_boosters", WindowType::LevelBuyBoostersWindow, {"buy"}),
        SetUpLevelBuyBoosters);
    Add<FortuneWheelWindow>("Prefabs/Windows/Rewards/FortuneWheelWindow", Spec("fortune_wheel", WindowType::FortuneWheelWindow, {"spin"}),
        SetUpFortuneWheel);
    Add<PremiumWheelWindow>("Prefabs/Windows/Rewards/PremiumWheelWindow", Spec("premium_wheel", WindowType::PremiumWheelWindow, {"spin"}),
        SetUpPremiumWheel);
    // The chest can come over a window that is already open, hence the raised order; the lives,
    // daily task, win streak and hint windows below get it for the same reason.
    Add<RewardSelectChestWindow>("Prefabs/Windows/Rewards/RewardSelectChestWindow", Over(Spec("reward_select_chest", WindowType::MapSelectChestWindow, {"open"}), kOverWindowOrder),
        SetUpRewardSelectChest);
    Add<WitchCinemaWindow>("Prefabs/Windows/Rewards/WitchCinema", Spec("witch_cinema", WindowType::WitchCinema, {"watch"}),
        SetUpWitchCinema);
    Add<WelcomeBackWindow>("Prefabs/Windows/Rewards/WelcomeBackWindow", Spec("welcome_back", WindowType::WelcomeBackWindow, {}, false),
        SetUpWelcomeBack);
    // The type is passed apart from the class and the key and need not match them: this window
    // goes as LoadingWindow, and LevelLastLiveWindow below as SelectChapterWindow. Code that tells
    // windows apart by type has to use those values.
    Add<BuyLivesWindow>("Prefabs/Windows/Shops/BuyLivesWindow", Over(Spec("buy_lives", WindowType::LoadingWindow, {"buy", "watch"}), kOverWindowOrder),
        SetUpBuyLives);
    // The shop has no bottom buttons in its frame; what it sells is added by its setup function.
    // Its order puts it over the lives window, which can lead to it.
    Add<InapPurchasingWindow>("Prefabs/Windows/Shops/InapPurchasingWindow", Over(Spec("inap_purchasing", WindowType::InapPurchasingWindow, {}), kShopOrder),
        SetUpInapPurchasing);
    // Tall enough for the call to tap over the days and the offer under them.
    Add<DailyBonusWindow>("Prefabs/Windows/Shops/DailyBonusWindow", WithPanel(Spec("daily_bonus", WindowType::DailyBonusWindow, {}, false), {900, 1300}),
        SetUpDailyBonus);
    Add<InapCancelWindow>("Prefabs/Windows/Shops/InapCancelWindow", Over(Spec("inap_cancel", WindowType::InapCancelWindow, {"ok"}), kStoreDialogOrder),
        SetUpInapCancel);
    Add<NoInternetConnectionWindow>("Prefabs/Windows/Shops/NoInternetConnectionWindow", Over(Spec("no_internet_connection", WindowType::NoInternetConnectionWindow, {"ok"}), kStoreDialogOrder),
        SetUpNoInternetConnection);
    // The local store's question; no window type of its own.
    Add<LocalStoreConfirmWindow>("Prefabs/Windows/Shops/LocalStoreConfirmWindow", Over(Spec("local_store_confirm", WindowType::MapSelectScrollWindow, {"buy", "cancel"}), kStoreDialogOrder),
        SetUpLocalStoreConfirm);
    // As tall as its rows.
    Add<MapSettingsWindow>("Prefabs/Windows/MapSettingsWindow", WithPanel(Spec("map_settings", WindowType::MapSettingsWindow, {}), {900, 950}),
        SetUpMapSettings);
    Add<MapLeaveWindow>("Prefabs/Windows/MapLeaveWindow", Spec("map_leave", WindowType::MapLeaveWindow, {"leave"}),
        SetUpMapLeave);
    Add<OfferWindow>("Prefabs/Windows/OfferWindow", Spec("offer", WindowType::OfferWindow, {}), SetUpOffer);
    Add<DailyTaskWindow>("Prefabs/Windows/DailyTaskWindow", Over(Spec("daily_task", WindowType::DailyTaskWindow, {"claim"}), kOverWindowOrder),
        SetUpDailyTask);
    Add<LevelLastLiveWindow>("Prefabs/Windows/Shops/LevelLastLiveWindow", Spec("level_last_live", WindowType::SelectChapterWindow, {"play"}),
        SetUpLevelLastLive);
    Add<MapTasksWindow>("Prefabs/Windows/MapTasksWindow", Spec("map_tasks", WindowType::MapTasksWindow, {}, false),
        SetUpMapTasks);
    Add<IntroduceBoosterWindow>("Prefabs/Windows/IntroduceBoosterWindow", Spec("introduce_booster", WindowType::IntroduceBoosterWindow, {"ok"}),
        SetUpIntroduceBooster);
    // No button of its own: the tasks button it points at closes it.
    Add<IntroduceTasksWindow>("Prefabs/Windows/IntroduceTasksWindow", WithPanel(Spec("introduce_tasks", WindowType::IntroduceTasksWindow, {}), {900, 500}),
        SetUpIntroduceTasks);
    Add<WinStreakWindow>("Prefabs/Windows/WinStreakWindow", Over(Spec("win_streak", WindowType::WinStreakWindow, {"ok"}), kOverWindowOrder),
        SetUpWinStreak);
    Add<LangSelectWindow>("Prefabs/Windows/LangSelectWindow", WithPanel(Spec("lang_select", WindowType::LangSelectWindow, {"english", "russian"}), {900, 650}),
        SetUpLangSelect);
    Add<NotEnoughtStarsWindow>("Prefabs/Windows/NotEnoughtStarsWindow", Spec("not_enought_stars", WindowType::NotEnoughtStarsWindow, {"play"}),
        SetUpNotEnoughtStars);
    Add<ChestHintWindow>("Prefabs/Windows/ChestHintWindow", Over(Spec("chest_hint", WindowType::ChestHintWindow, {"ok"}), kOverWindowOrder),
        SetUpChestHint);
    Add<IntroduceDailyBonusWindow>("Prefabs/Windows/IntroduceDailyBonusWindow", Over(Spec("introduce_daily_bonus", WindowType::IntroduceDailyBonusWindow, {"ok"}), kOverWindowOrder),
        SetUpIntroduceDailyBonus);
    // The order of the two buttons is relied on by SetUpSaveConflict, which takes them by index.
    Add<SaveResolveConflictsWindow>("Prefabs/Windows/SaveResolveConflictsWindow", Spec("save_resolve_conflicts", WindowType::SaveResolveConflictsWindow, {"local", "remote"}),
        SetUpSaveConflict);
    Add<PiggyBankWindow>("Prefabs/Windows/Shops/PiggyBankWindow", Spec("piggy_bank", WindowType::PiggyBankWindow, {"buy"}),
        SetUpPiggyBank);
    Add<UnlimitedLivesOfferWindow>("Prefabs/Windows/UnlimitedLivesOfferWindow", Spec("unlimited_lives_offer", WindowType::UnlimitedLivesOfferWindow, {"buy"}),
        SetUpUnlimitedLivesOffer);
    Add<AboutGameWindow>("Prefabs/Windows/AboutGameWindow", Spec("about_game", WindowType::AboutGameWindow, {}),
        SetUpAboutGame);
    Add<TrippleOfferWindow>("Prefabs/Windows/TrippleOfferWindow", Spec("tripple_offer", WindowType::TrippleOfferWindow, {}),
        SetUpTrippleOffer);
    // Can't be closed from the frame, so a choice has to be applied before the window goes.
    Add<QuestCustomizationWindow>("Prefabs/Windows/QuestCustomizationWindow", Spec("quest_customization", WindowType::QuestCustomizationWindow, {"apply"}, false),
        SetUpQuestCustomization);
    Add<IntroduceCustomizationWindow>("Prefabs/Windows/IntroduceCustomizationWindow", IntroduceSpec(), SetUpIntroduceCustomization);
    // These lists name windows by class, so each class in them should also have an Add call above.
    // The start-level and chest windows are in both the keep-alive and the map preload list, while
    // the win window is preloaded for the match alone.
    WindowManager::SetKeepAliveWindows({WindowClass::Of<RewardSelectChestWindow>(), WindowClass::Of<StartLevelWindow>()});
    WindowManager::SetMatchPreloadWindows({WindowClass::Of<LevelWinWindow>()});
    WindowManager::SetMapPreloadWindows({WindowClass::Of<StartLevelWindow>(), WindowClass::Of<RewardSelectChestWindow>()});
}

}  // namespace Velmoran::Game::UI
