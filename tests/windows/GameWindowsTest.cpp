/*
 * Tests what the game's windows have in common: opening from a template, localized labels,
 * closing, the loading window and waiting for a window to hide. The fixture loads the base game,
 * then adds a canvas and registers the windows. Tests use ShowWindowImmediate() when they need the
 * window at once, and ShowWindow() when the loading or dropping of a request is the point.
 * ForceHide() takes a window off at once, while Hide() and the close button go through the
 * Disapper state over some frames. The tests of waits run small coroutines on a Host component and
 * watch a bool that is set when the wait ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "presentation/helpers/LocaleText.h"
#include "presentation/windows/WindowManager.h"
#include "state/locale/LocaleController.h"
#include "tests/presentation/BaseGame.h"
#include "tests/support/EngineTest.h"
#include "game/GameWindowOutlets.h"
#include "windows/GameWindowList.h"
#include "windows/BuyLivesWindow.h"
#include "windows/ChestHintWindow.h"
#include "windows/DailyBonusWindow.h"
#include "windows/DailyTaskWindow.h"
#include "windows/IntroduceCustomizationWindow.h"
#include "windows/IntroduceDailyBonusWindow.h"
#include "windows/IntroduceTasksWindow.h"
#include "windows/QuestCustomizationWindow.h"
#include "windows/RateUsWindow.h"
#include "windows/RewardSelectChestWindow.h"
#include "windows/WelcomeBackWindow.h"
#include "windows/WinStreakWindow.h"
#include "windows/WitchCinemaWindow.h"
#include "windows/InapCancelWindow.h"
#include "windows/IntroduceBoosterWindow.h"
#include "windows/InapPurchasingWindow.h"
#include "windows/LocalStoreConfirmWindow.h"
#include "windows/NoInternetConnectionWindow.h"
#include "windows/MapTasksWindow.h"
#include "windows/MapWindowTemplates.h"
#include "windows/TrippleOfferWindow.h"
#include "windows/NotEnoughtStarsWindow.h"
#include "windows/OfferWindow.h"
#include "windows/LevelBuyBoostersWindow.h"
#include "windows/LevelLeaveWindow.h"
#include "windows/LevelSettingsWindow.h"
#include "windows/PreLoadingWindow.h"
#include "windows/SaveResolveConflictsWindow.h"
#include "windows/LevelAddMovesWindow.h"
#include "windows/LevelLastLiveWindow.h"
#include "windows/LevelWinWindow.h"
#include "windows/StartLevelWindow.h"
#include "windows/WaitUntilWindowHide.h"
#include "windows/WindowTemplate.h"
#include "windows/piggybank/PiggyBankWindow.h"
#include "windows/unlimitedlives/UnlimitedLivesOfferWindow.h"
#include "windows/wheel/FortuneWheelWindow.h"
#include "windows/wheel/PremiumWheelWindow.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowManager;
using Quenzal::Common::UI::WindowState;
using Quenzal::Common::UI::WindowType;

class GameWindowsTest : public EngineTest {
protected:
    // Bound before the game state comes and after it goes, as in the game.
    Velmoran::GameWindowOutlets windowLinks_;

    // The members are made before this body runs, so the game state is already loaded when the
    // canvas and the windows are added.
    GameWindowsTest() {
        Engine::GameObject::Create("UICanvas")->AddComponent<Engine::Canvas>();
        RegisterGameWindows();
    }

    WindowManager& Manager() { return WindowManager::Instance(); }

    // Declared after windowLinks_ because members are made in order of declaration and destroyed
    // in reverse. Swapping the two would break the order the comment there asks for.
    std::unique_ptr<BaseGame> game_ = BaseGame::Load();
};

// One row of the table of windows: how to open it, and the path and type it must then have. The
// opener is a std::function, so windows of different classes fit in one list.
struct Entry {
    std::function<void()> open;
    std::string path;
    WindowType type;
};

// Ties the class T to its row. The lambda captures nothing and opens the window only when the row
// is reached, not while the table is being built.
template <class T>
Entry Of(std::string path, WindowType type) {
    return {[] { WindowManager::ShowWindowImmediate<T>(); }, std::move(path), type};
}

TEST_F(GameWindowsTest, EveryWindowOpensFromItsTemplateWithItsTypeTitleAndButtons) {
    // The type is not always named after the class: BuyLivesWindow goes by LoadingWindow,
    // LevelLastLiveWindow by SelectChapterWindow and LocalStoreConfirmWindow by
    // MapSelectScrollWindow. Code that looks for or waits for a window by type must use the type
    // given here.
    const std::vector<Entry> windows = {
        Of<RateUsWindow>("Prefabs/Windows/RateUsWindow", WindowType::RateUsWindow),
        Of<StartLevelWindow>("Prefabs/Windows/StartLevelWindow", WindowType::StartLevelWindow),
        Of<LevelLeaveWindow>("Prefabs/Windows/LevelLeaveWindow", WindowType::LevelLeaveWindow),
        Of<LevelSettingsWindow>("Prefabs/Windows/LevelSettingsWindow", WindowType::LevelSettingsWindow),
        Of<LevelWinWindow>("Prefabs/Windows/LevelWinWindow", WindowType::LevelWinWindow),
        Of<LevelAddMovesWindow>("Prefabs/Windows/Shops/LevelAddMovesWindow", WindowType::LevelAddMovesWindow),
        Of<LevelBuyBoostersWindow>("Prefabs/Windows/Shops/LevelBuyBoostersWindow", WindowType::LevelBuyBoostersWindow),
        Of<FortuneWheelWindow>("Prefabs/Windows/Rewards/FortuneWheelWindow", WindowType::FortuneWheelWindow),
        Of<PremiumWheelWindow>("Prefabs/Windows/Rewards/PremiumWheelWindow", WindowType::PremiumWheelWindow),
        Of<RewardSelectChestWindow>("Prefabs/Windows/Rewards/RewardSelectChestWindow", WindowType::MapSelectChestWindow),
        Of<WitchCinemaWindow>("Prefabs/Windows/Rewards/WitchCinema", WindowType::WitchCinema),
        Of<WelcomeBackWindow>("Prefabs/Windows/Rewards/WelcomeBackWindow", WindowType::WelcomeBackWindow),
        Of<BuyLivesWindow>("Prefabs/Windows/Shops/BuyLivesWindow", WindowType::LoadingWindow),
        Of<InapPurchasingWindow>("Prefabs/Windows/Shops/InapPurchasingWindow", WindowType::InapPurchasingWindow),
        Of<DailyBonusWindow>("Prefabs/Windows/Shops/DailyBonusWindow", WindowType::DailyBonusWindow),
        Of<InapCancelWindow>("Prefabs/Windows/Shops/InapCancelWindow", WindowType::InapCancelWindow),
        Of<NoInternetConnectionWindow>("Prefabs/Windows/Shops/NoInternetConnectionWindow",
                                       WindowType::NoInternetConnectionWindow),
        Of<MapSettingsWindow>("Prefabs/Windows/MapSettingsWindow", WindowType::MapSettingsWindow),
        Of<MapLeaveWindow>("Prefabs/Windows/MapLeaveWindow", WindowType::MapLeaveWindow),
        Of<OfferWindow>("Prefabs/Windows/OfferWindow", WindowType::OfferWindow),
        Of<DailyTaskWindow>("Prefabs/Windows/DailyTaskWindow", WindowType::DailyTaskWindow),
        Of<LevelLastLiveWindow>("Prefabs/Windows/Shops/LevelLastLiveWindow", WindowType::SelectChapterWindow),
        Of<MapTasksWindow>("Prefabs/Windows/MapTasksWindow", WindowType::MapTasksWindow),
        Of<IntroduceBoosterWindow>("Prefabs/Windows/IntroduceBoosterWindow", WindowType::IntroduceBoosterWindow),
        Of<IntroduceTasksWindow>("Prefabs/Windows/IntroduceTasksWindow", WindowType::IntroduceTasksWindow),
        Of<WinStreakWindow>("Prefabs/Windows/WinStreakWindow", WindowType::WinStreakWindow),
        Of<LangSelectWindow>("Prefabs/Windows/LangSelectWindow", WindowType::LangSelectWindow),
        Of<NotEnoughtStarsWindow>("Prefabs/Windows/NotEnoughtStarsWindow", WindowType::NotEnoughtStarsWindow),
        Of<ChestHintWindow>("Prefabs/Windows/ChestHintWindow", WindowType::ChestHintWindow),
        Of<IntroduceDailyBonusWindow>("Prefabs/Windows/IntroduceDailyBonusWindow", WindowType::IntroduceDailyBonusWindow),
        Of<SaveResolveConflictsWindow>("Prefabs/Windows/SaveResolveConflictsWindow",
                                       WindowType::SaveResolveConflictsWindow),
        Of<PiggyBankWindow>("Prefabs/Windows/Shops/PiggyBankWindow", WindowType::PiggyBankWindow),
        Of<UnlimitedLivesOfferWindow>("Prefabs/Windows/UnlimitedLivesOfferWindow", WindowType::UnlimitedLivesOfferWindow),
        Of<AboutGameWindow>("Prefabs/Windows/AboutGameWindow", WindowType::AboutGameWindow),
        Of<TrippleOfferWindow>("Prefabs/Windows/TrippleOfferWindow", WindowType::TrippleOfferWindow),
        Of<QuestCustomizationWindow>("Prefabs/Windows/QuestCustomizationWindow", WindowType::QuestCustomizationWindow),
        Of<LocalStoreConfirmWindow>("Prefabs/Windows/Shops/LocalStoreConfirmWindow", WindowType::MapSelectScrollWindow),
        Of<IntroduceCustomizationWindow>("Prefabs/Windows/IntroduceCustomizationWindow",
                                         WindowType::IntroduceCustomizationWindow),
    };
    Frames(1);
    for (const Entry& entry : windows) {
        SCOPED_TRACE(entry.path);
        entry.open();
        WindowController* w = Manager().CurrentWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Type, entry.type);
        // The object is named after the last part of the path:
        // "Prefabs/Windows/Rewards/WitchCinema" must give "WitchCinema", although the class is
        // WitchCinemaWindow.
        EXPECT_EQ(w->Object().Name(), entry.path.substr(entry.path.rfind('/') + 1));
        // The title is looked for under the panel, so a template that places it elsewhere fails
        // here.
        auto* title = w->Object().FindChild("Panel")->FindChild("Title");
        ASSERT_NE(title, nullptr);
        const std::string key = title->GetComponent<Quenzal::Common::LocaleText>()->Id;
        // rfind() with position 0 can match only at the very start, so this asks whether the key
        // begins with "windows/".
        EXPECT_EQ(key.rfind("windows/", 0), 0u);
        Frames(1);
        // A label that reads "---" has no text for its key, so the key is printed to show which
        // one is missing.
        EXPECT_NE(title->GetComponent<Engine::Label>()->Text(), "---") << key;
        for (auto* label : w->Object().GetComponentsInChildren<Quenzal::Common::LocaleText>())
            EXPECT_NE(label->Object().GetComponent<Engine::Label>()->Text(), "---") << label->Id;
        // Taken off at once, so that the next row's window is the current one and nothing is left
        // open at the end.
        w->ForceHide();
    }
    // Plus the loading window, opened by the scene switch.
    EXPECT_EQ(WindowManager::ResourcePathes().size(), 39u);
    EXPECT_FALSE(Manager().HasWindows());
}

// A label is fitted to its text as soon as it has one: made with its key
// and translated only at its first frame, it was fitted, size after size,
// to a key it never shows.
TEST_F(GameWindowsTest, ALocalizedLabelHasItsLanguagesTextFromItsMaking) {
    auto parent = Engine::GameObject::Create("Parent");
    Engine::GameObject& label = LocalizedText(*parent, "Label", "map/dialogue/next", {200, 60}, {}, 46,
                                              Engine::Color::White());
    // No frame has run since the label was made, so the text can only have been set while it was
    // being made.
    EXPECT_EQ(label.GetComponent<Engine::Label>()->Text(), "Next");
}

// Windows and reveals are copies of templates, often made during a frame
// and drawn before their first frame: a copy that took its text only then
// showed its key for that frame.
TEST_F(GameWindowsTest, ACopyOfATemplatesLabelIsInItsLanguageBeforeItsFirstFrame) {
    auto original = Engine::GameObject::CreateTemplate("Template");
    LocalizedText(*original, "Label", "map/dialogue/next", {200, 60}, {}, 46, Engine::Color::White());
    EXPECT_EQ(original->FindChild("Label")->GetComponent<Engine::Label>()->Text(), "Next");

    // The language changes between the template and its copy. The template already holds "Next",
    // so a copy that merely took over its text would fail; it has to look its key up again.
    Quenzal::State::LocaleController::Instance()->SetCurrentLocale(Engine::SystemLanguage::Russian);
    auto copy = Engine::Instantiate(*original);
    EXPECT_EQ(copy->FindChild("Label")->GetComponent<Engine::Label>()->Text(), "Далее");
    // Put back so that the language chosen here stays within this test.
    Quenzal::State::LocaleController::Instance()->SetCurrentLocale(Engine::SystemLanguage::English);
}

TEST_F(GameWindowsTest, TheCloseButtonClosesAWindow) {
    WindowManager::ShowWindowImmediate<RateUsWindow>();
    WindowController* w = Manager().CurrentWindow();
    // The window takes some frames to appear, and the button is clicked once it is visible. The
    // limit of 30 frames keeps a window that never appears from hanging the test.
    for (int i = 0; i < 30 && !w->IsVisible(); ++i) Frames(1);
    w->HideButton->Click();
    // The click starts the hiding but does not finish it, so the state is not Hidden yet.
    EXPECT_EQ(w->State(), WindowState::Disapper);
}

TEST_F(GameWindowsTest, TheLoadingWindowFadesInCallsBackAndClosesItselfWhenLoadingEnds) {
    // Negative means that the callback has not come yet; the loop below runs on this.
    double shownAt = -1;
    PreLoadingWindow* loading = nullptr;
    const double start = Engine::Time::TimeSinceStart();
    WindowManager::ShowWindowImmediate<PreLoadingWindow>([&](PreLoadingWindow& w) {
        loading = &w;
        // The callback comes when the fade-in is over, not when Show() returns. It writes to
        // locals of this test, which live on while the frames below run.
        w.Show(Velmoran::State::LoadingMode::Common, [&] { shownAt = Engine::Time::TimeSinceStart(); });
    });
    ASSERT_NE(loading, nullptr);
    // The loading window has to stay while one scene is replaced by another, so it must not go
    // with the old scene.
    EXPECT_TRUE(loading->Object().SurvivesSceneLoads());
    for (int i = 0; i < 60 && shownAt < 0; ++i) Frames(1);
    // The allowance is 1.5 / 60 = 0.025 seconds, because time moves on in whole frames and the
    // callback cannot come at the exact moment.
    EXPECT_NEAR(shownAt - start, PreLoadingWindow::FADE_DURATION, 1.5 / 60);
    EXPECT_FLOAT_EQ(loading->canvasGroup->Alpha(), 1);
    EXPECT_TRUE(loading->LoadingScreenWithoutTips->ActiveSelf());

    // The event is all that closes the window here: the test calls no hide of its own. The
    // fade-out is then timed like the fade-in.
    Quenzal::Events::EventManager::Fire(Tovask::Events::Loading_Finished{});
    const double finished = Engine::Time::TimeSinceStart();
    WindowController* controller = loading->Controller();
    for (int i = 0; i < 60 && controller->State() != WindowState::Hidden; ++i) Frames(1);
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - finished, PreLoadingWindow::FADE_DURATION, 1.5 / 60);
    // It was never taken off by a hide-all, yet nothing is left open.
    EXPECT_FALSE(Manager().HasWindows());
}

// A tip that is ready when the test says so.
class TestTip : public Engine::ClonableComponent<TestTip>, public PreLoadingWindow::ITip {
public:
    // The object that stands for this tip. The test finds out which tip was chosen by looking for
    // the active one.
    Engine::GameObject& Value() override { return Object(); }
    bool IsReady() const override { return ready; }
    // Set by the test before the window's Show(), which is when a tip is chosen.
    bool ready = true;
};

TEST_F(GameWindowsTest, TipModeShowsUnseenTipsFirstThenTheReadyOnesInTurn) {
    // What has been shown is remembered across windows, so it is cleared first; otherwise loading
    // windows shown earlier would decide the results below.
    PreLoadingWindow::ResetTipHistory();
    auto shownTip = [&](std::vector<bool> ready) {
        // Stays "plain" if no tip is active after Show(), as when none of them is ready.
        std::string shown = "plain";
        WindowManager::ShowWindowImmediate<PreLoadingWindow>([&](PreLoadingWindow& w) {
            auto& group = w.canvasGroup->Object();
            // Only the test's tips, in place of the game's own.
            for (auto* own : group.GetComponentsInChildren<PreLoadingWindow::ITip>(true)) Engine::Destroy(own->Value());
            // The tips must be in place before Show() chooses among them. Their names carry their
            // index, so {true, false, true} makes Tip0 and Tip2 ready and Tip1 not.
            for (size_t i = 0; i < ready.size(); ++i) {
                auto tip = Engine::GameObject::Create("Tip" + std::to_string(i), &group);
                tip->AddComponent<TestTip>().ready = ready[i];
            }
            w.Show(Velmoran::State::LoadingMode::Tip);
            for (auto* tip : group.GetComponentsInChildren<TestTip>())
                if (tip->Object().ActiveSelf()) shown = tip->Object().Name();
            // Hidden inside the callback, so the next call can open a new window with nothing left
            // from this one.
            w.Controller()->ForceHide();
        });
        return shown;
    };
    // The calls build on each other and cannot be reordered. Tip0 is the first one that is ready
    // and unseen; the second call passes over it, as already seen, and over Tip1, as not ready,
    // and shows Tip2. By the fourth call all three have been seen, and the turn decides: Tip1,
    // then Tip2.
    EXPECT_EQ(shownTip({true, false, true}), "Tip0");
    EXPECT_EQ(shownTip({true, false, true}), "Tip2");
    EXPECT_EQ(shownTip({true, true, true}), "Tip1");   // newly ready, never seen
    EXPECT_EQ(shownTip({true, true, true}), "Tip1");   // in turn: forced tips leave the turn as it was
    EXPECT_EQ(shownTip({true, true, true}), "Tip2");
    EXPECT_EQ(shownTip({false, false, false}), "plain");
}

// Sets done once a window of the type has hidden. The coroutine keeps a reference to the bool, not
// a copy, so the bool must outlive the routine's last step.
Engine::Routine WaitForHide(WindowType type, bool& done) {
    co_await std::make_shared<WaitUntilWindowHide>(type);
    done = true;
}

// An empty component: routines are started on a component, and these tests have no other to start
// them on.
class Host : public Engine::Component {};

TEST_F(GameWindowsTest, WaitUntilWindowHideWaitsForAHideOfItsType) {
    auto host = Engine::GameObject::Create("Host");
    bool done = false;
    // The wait starts before any window of its type is open, so it has to watch for hides to come
    // rather than look at what is open now.
    host->AddComponent<Host>().StartRoutine(WaitForHide(WindowType::DailyBonusWindow, done));
    WindowManager::ShowWindowImmediate<RateUsWindow>();
    // A hide of another type. Without this step, a wait that ended at any hide would pass the test
    // too.
    Manager().CurrentWindow()->ForceHide();
    Frames(2);
    EXPECT_FALSE(done);
    WindowManager::ShowWindowImmediate<DailyBonusWindow>();
    Manager().CurrentWindow()->ForceHide();
    Frames(2);
    EXPECT_TRUE(done);
}

// A scene that goes takes its windows with it, unhidden: whoever waits for
// one must not wait for ever.
TEST_F(GameWindowsTest, WaitUntilWindowHideEndsWhenItsWindowIsRemovedWithoutHiding) {
    // The tag is made active first because the end of the test looks for a line in the log.
    Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Window});
    auto host = Engine::GameObject::Create("Host");
    bool done = false;
    host->AddComponent<Host>().StartRoutine(WaitForHide(WindowType::DailyBonusWindow, done));
    WindowManager::ShowWindowImmediate<DailyBonusWindow>();
    Frames(2);
    EXPECT_FALSE(done);
    // Destroying the object goes round Hide() and ForceHide(), as a scene that is unloaded does,
    // so the wait cannot rely on a hide being announced.
    Engine::Destroy(Manager().CurrentWindow()->Object());
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(LoggedContaining("was removed without hiding"));
}

// The caller shares the wait with the routine, so it can still ask CameToNothing() after the
// routine has ended.
Engine::Routine AwaitWindow(std::shared_ptr<WaitUntilWindowHide> wait, bool& done) {
    // Awaited through the base type, unlike in WaitForHide(), so both ways of waiting are covered.
    const std::shared_ptr<Engine::CustomWait> hidden = wait;
    co_await hidden;
    done = true;
}

// A request made while another window loads is dropped: its wait ends once
// nothing is left open, queued or loading, while the wait for a request
// that is answered lasts until that window hides.
TEST_F(GameWindowsTest, AWaitForARequestedWindowEndsWhenTheRequestCameToNothing) {
    Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Window});
    auto host = Engine::GameObject::Create("Host");
    WindowManager::ShowWindow<RateUsWindow>();
    ASSERT_TRUE(Manager().HasWindows()) << "the rate-us window loads";
    bool dropped = false;
    // Made before the request, so that the wait knows what was open beforehand. The same order is
    // kept for the answered request below.
    const auto droppedWait = WaitUntilWindowHide::ForRequest(WindowType::DailyBonusWindow);
    host->AddComponent<Host>().StartRoutine(AwaitWindow(droppedWait, dropped));
    // The rate-us window is still loading, so this request is dropped, not queued. Nothing tells
    // the caller; only the wait finds out.
    WindowManager::ShowWindow<DailyBonusWindow>();
    Frames(5);
    ASSERT_EQ(Manager().CurrentWindow()->Type, WindowType::RateUsWindow);
    EXPECT_FALSE(dropped) << "the rate-us window is up";
    Manager().CurrentWindow()->ForceHide();
    Frames(2);
    EXPECT_TRUE(dropped);
    // The routine ends the same way whether its window was hidden or never came; this call tells
    // the two apart.
    EXPECT_TRUE(droppedWait->CameToNothing());
    EXPECT_TRUE(LoggedContaining("asked for did not come"));

    bool answered = false;
    const auto answeredWait = WaitUntilWindowHide::ForRequest(WindowType::DailyBonusWindow);
    WindowManager::ShowWindow<DailyBonusWindow>();
    // Here the routine starts after the request, in the first half before it. Either order works,
    // because the wait itself exists before the request both times.
    host->GetComponent<Host>()->StartRoutine(AwaitWindow(answeredWait, answered));
    Frames(5);
    ASSERT_EQ(Manager().CurrentWindow()->Type, WindowType::DailyBonusWindow);
    // The window has come and is up, so the wait must now last until it hides, not end on its
    // arrival.
    EXPECT_FALSE(answered);
    Manager().CurrentWindow()->ForceHide();
    Frames(2);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(answeredWait->CameToNothing());
}

// A window of the type open before the request is not the wait's own: its
// hide does not end the wait, nor does the empty stack of its hide's
// animation count as the request having come to nothing. A request by name
// is answered while the earlier window still hides.
TEST_F(GameWindowsTest, AWaitForARequestedWindowIsNotEndedByAnEarlierWindowOfItsType) {
    Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Window});
    auto host = Engine::GameObject::Create("Host");
    auto& routines = host->AddComponent<Host>();
    // Opens a window of the type and waits until it is visible, so that the Hide() calls below
    // start from a window that is fully there.
    const auto openEarlier = [&] {
        WindowManager::ShowWindowImmediate<DailyBonusWindow>();
        WindowController* earlier = Manager().CurrentWindow();
        for (int i = 0; i < 60 && !earlier->IsVisible(); ++i) Frames(1);
        return earlier;
    };
    // Runs frames until the hiding is over, 120 at most. The state is read through the pointer
    // after each frame, so the controller has to outlast its own hiding.
    const auto untilHidden = [&](WindowController* window) {
        for (int i = 0; i < 120 && window->State() != WindowState::Hidden; ++i) Frames(1);
    };

    WindowController* earlier = openEarlier();
    bool dropped = false;
    const auto droppedWait = WaitUntilWindowHide::ForRequest(WindowType::DailyBonusWindow);
    routines.StartRoutine(AwaitWindow(droppedWait, dropped));
    WindowManager::ShowWindow<DailyBonusWindow>();  // dropped: one is open
    earlier->Hide();
    Frames(2);
    // Makes sure that the hiding is still going on after two frames; otherwise the next check
    // would say nothing about the time in between.
    ASSERT_EQ(earlier->State(), WindowState::Disapper);
    EXPECT_FALSE(dropped) << "the earlier window is still hiding";
    untilHidden(earlier);
    // The wait notices on a later frame that nothing is left, so it gets two more after the window
    // is hidden.
    Frames(2);
    EXPECT_TRUE(dropped);
    EXPECT_TRUE(droppedWait->CameToNothing());

    // The second half starts again with a new earlier window, because the first one is hidden by
    // now.
    earlier = openEarlier();
    bool answered = false;
    const auto answeredWait = WaitUntilWindowHide::ForRequest(WindowType::DailyBonusWindow);
    routines.StartRoutine(AwaitWindow(answeredWait, answered));
    earlier->Hide();
    // Unlike in the first half, the request is made by name and after Hide(), so it is answered.
    // From here two windows of one type are in play, and the wait has to tell them apart.
    WindowManager::ShowWindow("DailyBonusWindow", WindowType::DailyBonusWindow);
    untilHidden(earlier);
    Frames(2);
    ASSERT_TRUE(Manager().HasWindow(WindowType::DailyBonusWindow)) << "its own window";
    // The earlier window has finished hiding by now. A wait that went by type alone would have
    // ended with it.
    EXPECT_FALSE(answered);
    // The current window is now the one that was asked for, and its hide is the one that ends the
    // wait.
    Manager().CurrentWindow()->ForceHide();
    Frames(2);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(answeredWait->CameToNothing());
}

}  // namespace
}  // namespace Testing
