#include <gtest/gtest.h>

#include <string>

#include "app/scenes/GameScenes.h"
#include "core/logging/Log.h"
#include "map/IStarsChestTutorial.h"
#include "map/MapElementsActivator.h"
#include "map/MapHolder.h"
#include "map/StarsChestButton.h"
#include "map/TimedFeatureSteps.h"
#include "map/WitchCinemaMainButton.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/VelmoranGameState.h"
#include "state/balance/BalanceController.h"
#include "state/chests/ChestsController.h"
#include "state/progress/ProgressController.h"
#include "state/rateus/RateUsController.h"
#include "state/welcomeback/WelcomeBackController.h"
#include "state/links/Outlet.h"
#include "state/witchcinema/WitchCinemaController.h"
#include "tests/map/LoadedMap.h"
#include "tests/map/MapScenes.h"
#include "tests/map/DailyWindowsAtStart.h"
#include "tests/map/SeenIntroductions.h"
#include "tests/support/EngineTest.h"
#include "game/GameWindowOutlets.h"
#include "windows/ChestHintWindow.h"
#include "windows/GameWindowList.h"
#include "windows/RateUsWindow.h"
#include "windows/RewardSelectChestWindow.h"
#include "windows/RewardedVideo.h"
#include "windows/WelcomeBackWindow.h"
#include "windows/WitchCinemaWindow.h"

namespace Testing {
namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Quenzal::Common::UI::WindowManager;
using Velmoran::Game::Map::MapHolder;
using Velmoran::Game::Rewards::StarsChestButton;
using Velmoran::State::ChestsController;
using namespace Velmoran::Game::UI;

constexpr double kDay = 24 * 3600.0;

// Starts when the chest is full and waits for the player to open it.
class FakeChestTutorial : public Engine::Component, public Velmoran::Game::Rewards::IStarsChestTutorial {
public:
    // As the real introduction, it leaves only the chest and the top panel.
    bool TryStart() override {
        ++started;
        using Elements = Velmoran::Game::Map::MapElementsActivator::Elements;
        Testing::LoadedMap()->mapElementsActivator->DisableAll({Elements::CHESTS, Elements::TOP_PANEL}, false);
        return true;
    }
    void Disable() override { ++disabled; }
    int started = 0, disabled = 0;
};

// The first map of a fresh save, built as the game builds it, its chain run.
class TimedFeatureButtonsTest : public EngineTest {
protected:
    Velmoran::GameWindowOutlets windowLinks_;

    TimedFeatureButtonsTest() {
        Engine::Application::SetDevelopmentBuild(true);
        Quenzal::Utils::Log::ResetState();
        Velmoran::RegisterGameScenes(
            {.consentScreen = {}, .titleScreen = {}, .soundObjects = {}, .mapScene = Velmoran::BuildBoundMapScene, .levelScene = {}});
        Velmoran::Game::UI::RegisterGameWindows();
        Engine::SceneManager::LoadScene("map_01");
        Frames(30);
    }
    ~TimedFeatureButtonsTest() override {
        Container::Destroy();
        Engine::Application::SetDevelopmentBuild(false);
    }
    static MapHolder& Holder() { return *Testing::LoadedMap(); }
    static StarsChestButton& Chest() { return *Engine::FindFirstOfType<StarsChestButton>(); }
    template <class T>
    static T* Current() {
        auto* window = WindowManager::Instance().CurrentWindow();
        return window ? window->Object().template GetComponent<T>() : nullptr;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) Frames(1, 1.0 / 60);
    }
    // A new run of the chain, let run for a second.
    void NewRun() {
        Holder().UpdateState();
        Run(1);
    }
    // Every level won, with the story's dialogues, the introductions and
    // today's daily windows seen: what is left is the timed features'.
    void WinEveryLevel() {
        ShowEveryDialogue();
        SeeMapIntroductions();
        SeeTodaysDailyWindows();
        Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
    }
    // The chest's button shows from the first win on.
    void WinTheFirstLevel() { WinTheFirstLevels(1); }
    void WinTheFirstLevels(int count) {
        ShowEveryDialogue();
        SeeMapIntroductions();
        SeeTodaysDailyWindows();
        WinActiveLevels(count);
    }
    void CloseCurrent() {
        WindowManager::Instance().CurrentWindow()->Hide();
        Run(1);
    }
};

TEST_F(TimedFeatureButtonsTest, TheChestButtonCountsItsStarsAndOpensTheHintUntilTheChestIsEarned) {
    WinTheFirstLevel();  // and its star
    NewRun();
    ASSERT_TRUE(Holder().IsReady());
    EXPECT_EQ(Chest().timerText->Text(), "1/3");
    EXPECT_FLOAT_EQ(Chest().sliderImage->MaterialInstance().GetFloat(StarsChestButton::FILL), 2.0f / 3);
    EXPECT_TRUE(Chest().timerObject->ActiveSelf());
    Chest().mainButton->Click();
    Run(0.5);
    ASSERT_NE(Current<ChestHintWindow>(), nullptr);
    CloseCurrent();

    ChestsController::Instance()->AddReceivedStars(3);
    EXPECT_EQ(Chest().timerText->Text(), "3/3") << "never more than the price";
    EXPECT_TRUE(Chest().readyObject->ActiveSelf());
    Chest().mainButton->Click();
    Run(0.5);
    ASSERT_NE(Current<RewardSelectChestWindow>(), nullptr);
}

// The chain's first step waits while the chest's introduction runs: the map
// takes no input but the chest, and goes on once the chest is collected.
TEST_F(TimedFeatureButtonsTest, TheChestStepHoldsTheChainUntilTheIntroducedChestIsCollected) {
    auto& tutorial = Chest().Object().AddComponent<FakeChestTutorial>();
    WinTheFirstLevel();
    ChestsController::Instance()->AddReceivedStars(3);
    NewRun();
    EXPECT_EQ(tutorial.started, 1);
    EXPECT_FALSE(Holder().IsReady());
    Chest().mainButton->Click();
    Run(0.5);
    auto* chest = Current<RewardSelectChestWindow>();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(tutorial.disabled, 1);
    chest->OpenChest();
    Run(2.1);
    EXPECT_FALSE(Holder().IsReady());
    chest->openButton->standartGetButgton->Click();
    Run(2);
    EXPECT_TRUE(Holder().IsReady());
    EXPECT_EQ(ChestsController::Instance()->GetState().ReceivedChestsCount, 1);
}

// Away three days with every level won: the rate-us prompt comes first and
// the gift waits for the next run with no window open; the gift then comes
// once, and a day later nothing.
TEST_F(TimedFeatureButtonsTest, AfterALongAbsenceTheWelcomeGiftComesOnceNoOtherWindowIsOpen) {
    WinEveryLevel();
    SeeTheWitchCinema();
    NewRun();
    clock().Advance(3 * kDay);
    SeeTodaysDailyWindows();
    NewRun();
    ASSERT_NE(Current<RateUsWindow>(), nullptr);
    CloseCurrent();
    const int gold = Velmoran::State::BalanceController::Instance()->GetHardCurrency();
    NewRun();
    auto* welcome = Current<WelcomeBackWindow>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_FALSE(Holder().IsReady());
    EXPECT_EQ(Velmoran::State::BalanceController::Instance()->GetHardCurrency(), gold + 200);
    welcome->giftReward->MainButton()->Click();
    Run(2.5);
    EXPECT_TRUE(Holder().IsReady());
    clock().Advance(kDay);
    SeeTodaysDailyWindows();
    NewRun();
    EXPECT_FALSE(WindowManager::Instance().HasWindows());
}

// The gift's step with a window already open passes and leaves the gift's
// timer as it was, so the gift stays due; with none it shows the gift and
// restarts the timer.
TEST_F(TimedFeatureButtonsTest, TheWelcomeGiftStepPassesWhileAnotherWindowIsOpen) {
    WinEveryLevel();
    SeeTheWitchCinema();
    Velmoran::State::RateUsController::Instance()->NeverShowPopupAgain();
    NewRun();
    clock().Advance(3 * kDay);
    auto* welcome = Velmoran::State::WelcomeBackController::Instance();
    struct Case {
        const char* name;
        bool windowOpen;
        bool giftShown;
    };
    for (const Case& c : {Case{"a window open", true, false}, Case{"no window", false, true}}) {
        SCOPED_TRACE(c.name);
        const auto timer = welcome->GetState().NextReward;
        if (c.windowOpen) {
            WindowManager::ShowWindow<ChestHintWindow>([](ChestHintWindow& window) { window.Show(); });
            Run(0.5);
            ASSERT_NE(Current<ChestHintWindow>(), nullptr);
        }
        struct Host : Engine::Component {};
        auto host = Engine::GameObject::Create("Host");
        host->AddComponent<Host>().StartRoutine(Velmoran::Game::Map::WelcomeBackStep());
        Run(1);
        EXPECT_EQ(Engine::FindFirstOfType<WelcomeBackWindow>() != nullptr, c.giftShown);
        EXPECT_EQ(welcome->GetState().NextReward.StartTime == timer.StartTime, !c.giftShown) << "restarted";
        CloseCurrent();
    }
}

// The cinema's window opens by itself while the cinema is open, no video
// ready yet (its watch button waits for one), until the player first closed
// it; the button then opens it.
TEST_F(TimedFeatureButtonsTest, TheCinemaOpensByItselfOnlyUntilItWasFirstClosed) {
    ASSERT_FALSE(Velmoran::Game::UI::RewardedVideo().VideoIsReady());
    // The cinema opens with the fifth win; with every level won the end of
    // the levels' dialogue would hide the map's buttons.
    WinTheFirstLevels(5);
    Velmoran::State::RateUsController::Instance()->NeverShowPopupAgain();
    NewRun();
    while (WindowManager::Instance().HasWindows() && !Current<WitchCinemaWindow>()) CloseCurrent();
    ASSERT_NE(Current<WitchCinemaWindow>(), nullptr);
    CloseCurrent();
    EXPECT_TRUE(Holder().IsReady());
    NewRun();
    EXPECT_FALSE(WindowManager::Instance().HasWindows());
    // A tap at the button, under the chest's at the top of the column.
    const Engine::Vec2 button{990, 1920 - 560};
    Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Down, 0, button, true});
    Frames(1);
    Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Up, 0, button, true});
    Run(0.5);
    EXPECT_NE(Current<WitchCinemaWindow>(), nullptr);
}

}  // namespace
}  // namespace Testing
