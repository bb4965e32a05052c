#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "app/scenes/GameScenes.h"
#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/Subscription.h"
#include "map/MapBackKey.h"
#include "map/MapElementsActivator.h"
#include "map/MapHolder.h"
#include "map/MapScene.h"
#include "map/StartLevelButton.h"
#include "platform/Application.h"
#include "platform/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/Input.h"
#include "platform/SceneManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/VelmoranGameState.h"
#include "state/balance/BalanceController.h"
#include "state/daily/DailyRewardsController.h"
#include "state/defs/story/TaskInfo.h"
#include "state/progress/ProgressController.h"
#include "tests/map/LoadedMap.h"
#include "tests/support/EngineTest.h"
#include "tests/map/MapScenes.h"
#include "tests/map/DailyWindowsAtStart.h"
#include "tests/map/SeenIntroductions.h"
#include "game/GameWindowOutlets.h"
#include "windows/GameWindowList.h"
#include "windows/DailyBonusWindow.h"
#include "windows/RateUsWindow.h"
#include "windows/MapSettingsWindow.h"
#include "windows/StartLevelWindow.h"
#include "windows/piggybank/PiggyBankWindow.h"
#include "windows/wheel/FortuneWheelWindow.h"

namespace Testing {
namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Quenzal::Common::UI::WindowManager;
using Quenzal::Events::EventManager;
using Velmoran::Game::Map::MapHolder;
using Velmoran::Game::Map::StartLevelButton;
using Velmoran::Game::Map::UI::UILeavingAppWindow;
using Velmoran::Game::UI::StartLevelWindow;

// The first map of a fresh save, built as the game builds it.
class MapSceneTest : public EngineTest {
protected:
    // Bound before the game state comes and after it goes, as in the game.
    Velmoran::GameWindowOutlets windowLinks_;

    MapSceneTest() {
        Engine::Application::SetDevelopmentBuild(true);
        Quenzal::Utils::Log::ResetState();
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::UI});
        RegisterMapScenes();
        subscriptions_.push_back(
            EventManager::Subscribe<Tovask::Events::OnMapInited>(this, &MapSceneTest::OnMapInited));
        Engine::SceneManager::LoadScene("map_01");
        Frames(30);
        ShowEveryDialogue();
    }
    ~MapSceneTest() override {
        subscriptions_.clear();
        Container::Destroy();
        Engine::Application::SetDevelopmentBuild(false);
    }

    StartLevelButton& Button() { return *StartLevelButton::Instance(); }
    float ButtonAlpha() { return Button().Object().GetComponent<Engine::CanvasGroup>()->Alpha(); }
    // The start-level window after a press on the play button, or null.
    StartLevelWindow* Press() {
        Button().Object().GetComponent<Engine::Button>()->Click();
        Frames(2);
        auto* window = WindowManager::Instance().CurrentWindow();
        return window ? window->Object().GetComponent<StartLevelWindow>() : nullptr;
    }
    void OnMapInited(const Tovask::Events::OnMapInited&) { ++mapInited; }
    void PressBack() {
        Engine::Input::QueueKeyEvent(Engine::Input::KeyCode::Escape, true);
        Frames(1);
        Engine::Input::QueueKeyEvent(Engine::Input::KeyCode::Escape, false);
        Frames(1);
    }
    UILeavingAppWindow& ExitPanel() {
        return *Engine::FindFirstOfType<Velmoran::Game::Map::MapBackKey>()->leavingApp.Get();
    }

    int mapInited = 0;

private:
    std::vector<Quenzal::Events::Subscription> subscriptions_;
};

TEST_F(MapSceneTest, TheMapStartsUpReadyAndItsPlayButtonOpensTheStartLevelWindowForTheNextLevel) {
    ASSERT_NE(Testing::LoadedMap(), nullptr);
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
    EXPECT_EQ(mapInited, 1);
    // Hidden on the first map until the chain's end shows it, and grown in.
    EXPECT_FLOAT_EQ(ButtonAlpha(), 1);
    EXPECT_FLOAT_EQ(Button().Object().LocalScale().x, 1);
    EXPECT_EQ(Button().levelText->Text(), "1");
    EXPECT_FALSE(Button().infinityImage->ActiveSelf());

    StartLevelWindow* window = Press();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->StartLevelId(), "level_001_01");
    EXPECT_FALSE(window->IsRestart());
}

TEST_F(MapSceneTest, WhileTheMapIsNotReadyThePlayButtonTakesNoPress) {
    const Velmoran::State::TaskInfo task;
    EventManager::Fire(Tovask::Events::OnTaskComplete{task});
    EXPECT_FALSE(Testing::LoadedMap()->IsReady());
    EXPECT_FALSE(Button().Object().GetComponent<Engine::Button>()->Interactable());
    Button().OnClick();
    Frames(2);
    EXPECT_FALSE(WindowManager::Instance().HasWindows());

    // The next run of the chain gives the map back.
    Testing::LoadedMap()->UpdateState();
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
    EXPECT_EQ(mapInited, 2);
    EXPECT_NE(Press(), nullptr);
}

// The map loaded again is run by its own holder alone: the old scene's
// removal makes no bare holder whose chain would run beside it, and the
// tasks that complete while the map sets up ask for no run of their own.
TEST_F(MapSceneTest, AMapLoadedAgainHasOneHolderAndOneRunOfItsChain) {
    SeeMapIntroductions();
    SeeTheWitchCinema();
    SeeTodaysDailyWindows();
    mapInited = 0;
    const Engine::Ref<MapHolder> first(Testing::LoadedMap());
    Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
    // Looked for, not asked for: between the scenes the lookup would make one.
    const auto settled = [&] {
        const auto* map = Engine::FindFirstOfType<MapHolder>();
        return !first && map && map->IsReady() && !WindowManager::Instance().HasWindows();
    };
    for (int i = 0; i < 600 && !settled(); ++i) {
        // The offers every level won brings.
        if (auto* window = WindowManager::Instance().CurrentWindow(); window && window->IsVisible()) window->Hide();
        Frames(1);
    }
    int holders = 0;
    Engine::FindFirstOfTypeImpl([&](Engine::Component& component) {
        if (dynamic_cast<MapHolder*>(&component)) ++holders;
        return false;
    });
    EXPECT_EQ(holders, 1);
    EXPECT_NE(Testing::LoadedMap()->zonesManager.Get(), nullptr) << "the scene's own holder";
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
    EXPECT_EQ(mapInited, 1);
}

TEST_F(MapSceneTest, WithEveryLevelCompletedThePlayButtonPlaysTheRepeatLevel) {
    SeeMapIntroductions();
    SeeTheWitchCinema();
    auto* progress = Velmoran::State::ProgressController::Instance();
    progress->CompleteAllLevels();
    // It reloads the map through the loading screen, behind which the
    // buttons hide.
    Frames(150);
    CloseTheDailyWindows([this](int n) { Frames(n); });
    ASSERT_FALSE(WindowManager::Instance().HasWindows());
    Button().ShowCurLevelIndex();
    EXPECT_TRUE(Button().IsInfinity());
    EXPECT_TRUE(Button().infinityImage->ActiveSelf());
    EXPECT_FALSE(Button().levelText->Object().ActiveSelf());
    Button().OnClick();
    Frames(2);
    auto* opened = WindowManager::Instance().CurrentWindow();
    StartLevelWindow* window = opened ? opened->Object().GetComponent<StartLevelWindow>() : nullptr;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->StartLevelId(), progress->GetActiveRepeatableLevelId());
}

TEST_F(MapSceneTest, AWindowStillOpenWhenTheChainEndsKeepsTheButtonsHidden) {
    Testing::LoadedMap()->DisableAllButtons(true);
    WindowManager::ShowWindowImmediate<Velmoran::Game::UI::RateUsWindow>();
    Testing::LoadedMap()->UpdateState();
    Frames(30);
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
    EXPECT_FLOAT_EQ(ButtonAlpha(), 0);
}

// Once level 2 is won the daily bonus is due on every map load, and the
// daily tasks' window opens once when they unlock: the task window first,
// then the bonus, which can be left only once its day is taken. The day is
// taken and its gold granted, saved, at the tap, before the reveal is
// collected, so quitting then loses nothing.
TEST_F(MapSceneTest, TheDailyWindowsOpenInTurnAndTheBonusIsKeptFromTheTap) {
    using Quenzal::Common::UI::WindowType;
    auto* balance = Velmoran::State::BalanceController::Instance();
    SeeMapIntroductions();
    SeeTheWitchCinema();
    Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
    Frames(150);
    auto* window = WindowManager::Instance().CurrentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Type, WindowType::DailyTaskWindow);
    EXPECT_FALSE(Testing::LoadedMap()->IsReady());
    window->HideButton->Click();
    Frames(60);

    window = WindowManager::Instance().CurrentWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Type, WindowType::DailyBonusWindow);
    auto* bonus = window->Object().GetComponent<Velmoran::Game::UI::DailyBonusWindow>();
    EXPECT_FALSE(bonus->closeButton->Object().ActiveSelf());
    PressBack();
    Frames(30);
    EXPECT_EQ(WindowManager::Instance().CurrentWindow(), window) << "the back key leaves it open";
    auto& day1 = *bonus->dailyRewardsView->dailyBonus.at(0);
    auto& day2 = *bonus->dailyRewardsView->dailyBonus.at(1);
    ASSERT_TRUE(day1.DayRewardIsReady());
    EXPECT_FALSE(day2.DayRewardIsReady());

    const int gold = balance->GetHardCurrency();
    Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Down, 0, {210, 1210}, true});
    Frames(1);
    Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Up, 0, {210, 1210}, true});
    Frames(1);
    EXPECT_EQ(balance->GetHardCurrency(), gold + 50);
    EXPECT_TRUE(bonus->closeButton->Object().ActiveSelf());
    EXPECT_FALSE(day1.DayRewardIsReady());
    // Tapped again before its reveal shows: the same take, no introduction over the reveal.
    Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Down, 0, {210, 1210}, true});
    Frames(1);
    Engine::Input::QueuePointerEvent({Engine::PointerEvent::Kind::Up, 0, {210, 1210}, true});
    Frames(60);
    EXPECT_EQ(WindowManager::Instance().CurrentWindow(), window) << "no introduction over the reveal";
    ASSERT_NE(day1.Reveal(), nullptr);
    EXPECT_FALSE(day1.Reveal()->IsRewarded());

    // The game is left here and started again: the day and its gold are kept.
    Quenzal::State::GameState::Instance()->FlushSaves();
    Container::Destroy();
    Container::TryCreate();
    EXPECT_EQ(Velmoran::State::BalanceController::Instance()->GetHardCurrency(), gold + 50);
    EXPECT_EQ(Quenzal::State::DailyRewardsController::Instance()->GetCurrentRewardedDay(),
              Quenzal::State::DailyRewardsController::Days::DAY2);
    EXPECT_FALSE(Quenzal::State::DailyRewardsController::Instance()->IsReady());
}

// A day not yet due opens the introduction; the chain ends ready once the
// bonus is closed.
TEST_F(MapSceneTest, ADayNotDueOpensTheIntroductionAndClosingTheBonusGivesTheMapBack) {
    using Quenzal::Common::UI::WindowType;
    SeeMapIntroductions();
    SeeTheWitchCinema();
    Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
    Frames(150);
    WindowManager::Instance().CurrentWindow()->HideButton->Click();
    Frames(60);
    auto* window = WindowManager::Instance().CurrentWindow();
    ASSERT_NE(window, nullptr);
    auto* bonus = window->Object().GetComponent<Velmoran::Game::UI::DailyBonusWindow>();
    ASSERT_NE(bonus, nullptr);
    bonus->dailyRewardsView->dailyBonus.at(3)->TryGetReward();
    Frames(30);
    ASSERT_NE(WindowManager::Instance().CurrentWindow(), nullptr);
    EXPECT_EQ(WindowManager::Instance().CurrentWindow()->Type, WindowType::IntroduceDailyBonusWindow);
    WindowManager::Instance().CurrentWindow()->HideButton->Click();
    Frames(30);
    CloseTheDailyWindows([this](int n) { Frames(n); });
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
    EXPECT_FALSE(WindowManager::Instance().HasWindows());
}

// The back key is the top window's while one is up; on the bare map it
// opens the exit panel and closes it again.
TEST_F(MapSceneTest, TheBackKeyClosesTheTopWindowOrElseOpensAndClosesTheExitPanel) {
    EXPECT_FALSE(ExitPanel().IsOpen());
    PressBack();
    EXPECT_TRUE(ExitPanel().IsOpen());
    PressBack();
    EXPECT_FALSE(ExitPanel().IsOpen());

    ASSERT_NE(Press(), nullptr);
    runtime().RunFor(1);
    PressBack();
    runtime().RunFor(1);
    EXPECT_FALSE(WindowManager::Instance().HasWindows());
    EXPECT_FALSE(ExitPanel().IsOpen());
}

TEST_F(MapSceneTest, TheExitPanelsLeaveButtonQuitsTheGame) {
    PressBack();
    ASSERT_TRUE(ExitPanel().IsOpen());
    Engine::GameObject* panel = ExitPanel().Object().FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    Engine::GameObject* leave = panel->FindChild("LeaveButton");
    ASSERT_NE(leave, nullptr);
    leave->GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(runtime().QuitRequested());
}

TEST_F(MapSceneTest, ADifficultyWithoutPictureOrFontIsLoggedAndTheButtonStaysUsable) {
    Button().playButtonsSprites.clear();
    Button().fontMaterials.clear();
    Button().ShowCurLevelIndex();
    EXPECT_EQ(Button().playButtonImage->Sprite(), "");
    EXPECT_EQ(Button().levelText->GetMaterial(), nullptr);
    EXPECT_TRUE(LoggedContaining("can't find sprite for difficulty 0"));
    EXPECT_TRUE(LoggedContaining("can't find font for difficulty 0"));
    EXPECT_NE(Press(), nullptr);
}

// Which map buttons stay behind the window on top, by its type: the reward
// and shop windows keep the top panel and the play button, the start-level
// window the top panel; the tasks button is locked on a fresh save and
// never comes back by itself.
TEST_F(MapSceneTest, TheWindowOnTopDecidesWhichButtonsStayAndClosingItBringsBackTheUnlockedOnes) {
    using Elements = Velmoran::Game::Map::MapElementsActivator::Elements;
    auto& activator = *Testing::LoadedMap()->mapElementsActivator;
    const auto alpha = [&](Elements type) {
        for (const auto& element : activator.elements())
            if (element.Type == type) return element.Element->GetComponent<Engine::CanvasGroup>()->Alpha();
        return -1.0f;
    };
    using Visible = std::array<float, 3>;
    const auto shown = [&] { return Visible{alpha(Elements::TOP_PANEL), alpha(Elements::PLAY_BUTTON), alpha(Elements::TASKS_BUTTON)}; };
    ASSERT_EQ(shown(), (Visible{1, 1, 0})) << "top panel, play and the locked tasks button";

    struct Case {
        std::function<void()> open;
        Visible behind;
    };
    const Case cases[] = {
        {[] { WindowManager::ShowWindowImmediate<Velmoran::Game::UI::FortuneWheelWindow>(); }, {1, 1, 0}},
        {[] { WindowManager::ShowWindowImmediate<Velmoran::Game::UI::PiggyBankWindow>(); }, {1, 1, 0}},
        {[] { WindowManager::ShowWindowImmediate<StartLevelWindow>([](StartLevelWindow& w) {
              w.Show("level_001_01", {}, false, std::nullopt);
          }); },
         {1, 0, 0}},
        {[] { WindowManager::ShowWindowImmediate<Velmoran::Game::UI::MapSettingsWindow>(); }, {0, 0, 0}},
        {[] { WindowManager::ShowWindowImmediate<Velmoran::Game::UI::RateUsWindow>(); }, {0, 0, 0}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        cases[i].open();
        Frames(30);
        EXPECT_EQ(shown(), cases[i].behind);
        WindowManager::Instance().CurrentWindow()->Hide();
        Frames(60);
        EXPECT_FALSE(WindowManager::Instance().HasWindows());
        EXPECT_EQ(shown(), (Visible{1, 1, 0}));
    }
}

TEST_F(MapSceneTest, FeatureButtonsStayHiddenUntilTheirLevelIsWon) {
    using Elements = Velmoran::Game::Map::MapElementsActivator::Elements;
    auto& activator = *Testing::LoadedMap()->mapElementsActivator;
    const auto shown = [&](Elements type) {
        for (const auto& element : activator.elements()) {
            if (element.Type != type) continue;
            const auto* group = element.Element->GetComponent<Engine::CanvasGroup>();
            return group->Alpha() == 1 && group->BlocksRaycasts();
        }
        ADD_FAILURE() << "no map element " << static_cast<int>(type);
        return false;
    };
    // Each button by the number of levels that must be won before it shows.
    const std::pair<Elements, int> unlocks[] = {
        {Elements::CHESTS, 1},        {Elements::SALE_BUTTON, 3},          {Elements::DAILY_TASK, 4},
        {Elements::FORTUNE_WHEEL_BUTTON, 4}, {Elements::UNLIMITED_LIVES_BUTTON, 4}, {Elements::PIGGY_BANK_BUTTON, 5},
        {Elements::WITCH_CINEMA, 5},  {Elements::TRIPPLE_OFFER_BUTTON, 6},
    };
    int won = 0;
    for (int next : {0, 1, 4, 6}) {
        SCOPED_TRACE(next);
        WinActiveLevels(next - won);
        won = next;
        activator.TryActivateAll();
        Frames(30);
        for (const auto& [element, level] : unlocks) EXPECT_EQ(shown(element), won >= level) << static_cast<int>(element);
    }
}

TEST_F(MapSceneTest, ButtonsFadingWhenTheMapGoesStopWithIt) {
    WindowManager::ShowWindowImmediate<Velmoran::Game::UI::RateUsWindow>();
    Frames(1);
    Engine::SceneManager::LoadScene("map_01");
    Frames(30);
    EXPECT_FALSE(LoggedContaining("is destroyed; it is left alone"));
}

TEST_F(MapSceneTest, AMapElementWithoutItsFadeStopsTheMapFromStarting) {
    Velmoran::Game::Map::MapElementsActivator activator;
    auto plain = Engine::GameObject::Create("PlainButton");
    try {
        activator.AddElement(Velmoran::Game::Map::MapElementsActivator::Elements::SHOP_BUTTON, *plain);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "there is no component on the button:PlainButton");
    }
}

}  // namespace
}  // namespace Testing
