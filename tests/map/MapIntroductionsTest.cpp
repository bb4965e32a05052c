#include <gtest/gtest.h>

#include <stdexcept>

#include <optional>
#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "map/MapHolder.h"
#include "map/TasksButton.h"
#include "map/tutorials/IntroduceTasksTutorial.h"
#include "map/tutorials/StarsChestTutorial.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "presentation/windows/WindowManager.h"
#include "state/boosters/BoostersController.h"
#include "state/GameStateOf.h"
#include "state/VelmoranGameState.h"
#include "state/piggybank/PiggyBankController.h"
#include "state/progress/ProgressController.h"
#include "state/tutorial/TutorialController.h"
#include "state/winstreak/WinStreakController.h"
#include "tests/map/LoadedMap.h"
#include "tests/map/MapScenes.h"
#include "tests/map/DailyWindowsAtStart.h"
#include "tests/support/EngineTest.h"
#include "tests/windows/SellingStore.h"
#include "game/GameWindowOutlets.h"
#include "windows/IntroduceBoosterWindow.h"
#include "windows/MapSettingsWindow.h"
#include "windows/MapTasksWindow.h"

namespace Testing {
namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Quenzal::Common::UI::WindowController;
using Quenzal::Common::UI::WindowManager;
using Quenzal::Common::UI::WindowState;
using Quenzal::Common::UI::WindowType;
using Velmoran::Game::Map::MapHolder;
using Velmoran::Game::UI::IntroduceBoosterWindow;
using Velmoran::Game::UI::MapSettingsWindow;
using Velmoran::State::BoosterName;
using Velmoran::State::BoostersController;
using Velmoran::State::TutorialController;

// The shipped first map on a fresh save, with a development store that
// sells every product, so the piggy bank's pot can be bought.
class MapIntroductionsTest : public EngineTest {
protected:
    Velmoran::GameWindowOutlets windowLinks_;
    SellingStore store_;

    MapIntroductionsTest() { LoadFirstMap([this](int count) { Frames(count); }); }
    ~MapIntroductionsTest() override {
        Container::Destroy();
        Engine::Application::SetDevelopmentBuild(false);
    }

    static TutorialController& Tutorials() { return *TutorialController::Instance(); }
    // Every level won (the map loads again), the given introductions seen.
    void WinEveryLevel(const std::vector<std::string>& seen) {
        for (const auto& id : seen) Tutorials().CompleteTutorial(id);
        // The story's dialogues, today's daily windows and the star chest's
        // lesson (on the chest button, which every level won fills) are
        // other tests'.
        Tutorials().CompleteTutorial("map_stars_chest");
        ShowEveryDialogue();
        SeeTodaysDailyWindows();
        // The fresh map's own start-up ends first.
        for (int i = 0; i < 600 && !Testing::LoadedMap()->IsReady(); ++i) Frames(1);
        Velmoran::State::ProgressController::Instance()->CompleteAllLevels();
    }
    // The shown window on top, or null; waits for it a little. The windows
    // of the other features every level won brings (offers, the wheel, the
    // cinema, ...) are closed on the way.
    WindowController* Top() {
        for (int i = 0; i < 240; ++i) {
            auto* window = WindowManager::Instance().CurrentWindow();
            if (window && window->State() == WindowState::Shown) {
                if (IsIntroductionsOwn(window->Type)) return window;
                window->Hide();
            }
            Frames(1);
        }
        return nullptr;
    }
    static bool IsIntroductionsOwn(WindowType type) {
        for (WindowType own : {WindowType::IntroduceBoosterWindow, WindowType::WinStreakWindow,
                               WindowType::PiggyBankWindow, WindowType::IntroduceTasksWindow,
                               WindowType::MapTasksWindow})
            if (type == own) return true;
        return false;
    }
    // The icons flying at the windows' level (the scene's top without a canvas for them).
    static int Flights() {
        auto* parent = WindowManager::Instance().CurrentUIParent();
        const auto& objects = parent ? parent->Object().Children() : Engine::SceneManager::ActiveScene()->RootObjects();
        int flying = 0;
        for (const auto& object : objects)
            if (auto* icon = object->GetComponent<Velmoran::Game::UI::FlyingIcon>(); icon && icon->IsFlying()) ++flying;
        return flying;
    }
    // Found while the introduction shows: once it closes, the end-of-levels
    // dialogue (shown once a run of the program) may cover the map, whose
    // objects a lookup then passes over.
    Velmoran::Game::Map::UI::TasksButton& TasksButton() { return *tasksButton_; }
    Velmoran::Game::Tutorial::IntroduceTasksTutorial& TasksIntroduction() { return *tasksIntroduction_; }
    // A new map whose chain stops at the tasks introduction.
    WindowController& OpenTasksIntroduction() {
        WinEveryLevel({"intro_startup_bomb", "intro_startup_rocket", "intro_startup_lamp"});
        Frames(150);
        WindowController* window = Top();
        if (!window) throw std::runtime_error("no window on top");
        EXPECT_EQ(window->Type, WindowType::IntroduceTasksWindow);
        tasksButton_ = Engine::FindFirstOfType<Velmoran::Game::Map::UI::TasksButton>();
        tasksIntroduction_ = Engine::FindFirstOfType<Velmoran::Game::Tutorial::IntroduceTasksTutorial>();
        if (!tasksButton_ || !tasksIntroduction_) throw std::runtime_error("no tasks button or introduction");
        return *window;
    }

private:
    Engine::Ref<Velmoran::Game::Map::UI::TasksButton> tasksButton_;
    Engine::Ref<Velmoran::Game::Tutorial::IntroduceTasksTutorial> tasksIntroduction_;
};

// What the chain shows for a state: the windows in order, each closed by
// the player, then the map is ready.
struct Shown {
    WindowType type;
    std::optional<BoosterName> booster;
    std::string tutorial;  // saved as finished once the window has closed
};
struct IntroductionsCase {
    const char* name;
    std::vector<std::string> seen;
    bool activeFeatures;  // the win streak and the piggy bank
    std::vector<Shown> shown;
};

const Shown kBomb{WindowType::IntroduceBoosterWindow, BoosterName::STARTUP_BOMB, "intro_startup_bomb"};
const Shown kRocket{WindowType::IntroduceBoosterWindow, BoosterName::STARTUP_ROCKET, "intro_startup_rocket"};
const Shown kWinStreak{WindowType::WinStreakWindow, std::nullopt, "map_introduce_win_streak"};
const Shown kPiggyBank{WindowType::PiggyBankWindow, std::nullopt, "map_introduce_piggy_bank"};
const Shown kTasks{WindowType::IntroduceTasksWindow, std::nullopt, "map_introduce_tasks"};
const std::vector<std::string> kBoosters{"intro_startup_bomb", "intro_startup_rocket", "intro_startup_lamp"};

class MapIntroductionsTable : public MapIntroductionsTest, public ::testing::WithParamInterface<IntroductionsCase> {};

TEST_P(MapIntroductionsTable, TheChainShowsTheDueIntroductionsOneAfterAnotherAndEndsReady) {
    const IntroductionsCase& row = GetParam();
    WinEveryLevel(row.seen);
    if (row.activeFeatures) {
        Velmoran::State::WinStreakController::Instance()->CheckActivation();
        Velmoran::State::PiggyBankController::Instance()->CheckActivation();
    }
    Frames(150);
    for (const Shown& expected : row.shown) {
        WindowController* window = Top();
        ASSERT_NE(window, nullptr) << row.name << ": " << expected.tutorial;
        ASSERT_EQ(window->Type, expected.type) << row.name;
        EXPECT_FALSE(Testing::LoadedMap()->IsReady()) << row.name << ": the chain waits";
        if (expected.booster) {
            auto* introduce = window->Object().GetComponent<IntroduceBoosterWindow>();
            ASSERT_NE(introduce, nullptr);
            EXPECT_EQ(introduce->Booster(), *expected.booster) << row.name;
            const int count = BoostersController::Instance()->GetBoosterStartCount(*expected.booster);
            EXPECT_EQ(introduce->_count->Text(), "x" + std::to_string(count)) << row.name;
            EXPECT_FALSE(BoostersController::Instance()->IsBoosterOpened(*expected.booster)) << row.name;
            introduce->OnOk();
            introduce->OnOk();
            EXPECT_EQ(Flights(), 1) << row.name << ": a second press flies nothing";
        } else {
            window->Hide();
        }
        Frames(40);
        EXPECT_TRUE(Tutorials().IsTutorialFinished(expected.tutorial)) << row.name << ": " << expected.tutorial;
        EXPECT_NE(Tutorials().CurTutorialName(), expected.tutorial) << row.name;
        if (expected.booster) {
            EXPECT_TRUE(BoostersController::Instance()->IsBoosterOpened(*expected.booster)) << row.name;
        }
    }
    EXPECT_EQ(Top(), nullptr) << row.name << ": nothing more is introduced";
    Frames(60);
    EXPECT_FALSE(WindowManager::Instance().HasWindows()) << row.name;
    EXPECT_TRUE(Testing::LoadedMap()->IsReady()) << row.name;
    EXPECT_FALSE(Tutorials().IsTutorialActive()) << row.name << ": " << Tutorials().CurTutorialName();
}

INSTANTIATE_TEST_SUITE_P(
    States, MapIntroductionsTable,
    ::testing::Values(
        IntroductionsCase{"every level won", {}, false, {kBomb, kTasks}},
        IntroductionsCase{"the bomb seen", {"intro_startup_bomb"}, false, {kRocket, kTasks}},
        IntroductionsCase{"the features active",
                          {"intro_startup_bomb", "intro_startup_rocket", "intro_startup_lamp", "map_introduce_tasks"},
                          true,
                          {kWinStreak, kPiggyBank}},
        IntroductionsCase{"everything seen",
                          {"intro_startup_bomb", "intro_startup_rocket", "intro_startup_lamp", "map_introduce_tasks",
                           "map_introduce_win_streak", "map_introduce_piggy_bank"},
                          true,
                          {}}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });

TEST_F(MapIntroductionsTest, AFreshMapIntroducesNothing) {
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
    EXPECT_FALSE(WindowManager::Instance().HasWindows());
    EXPECT_FALSE(Tutorials().IsTutorialActive());
}

// The window manager drops a window asked for while another one loads. An
// introduction whose window was dropped so is given up, logged, once
// nothing is left open or loading, and the chain goes on; a later run shows
// it.
TEST_F(MapIntroductionsTest, AnIntroductionWhoseWindowWasDroppedIsGivenUpAndShownLater) {
    Quenzal::Utils::Log::ResetState();
    Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Map});
    for (const char* id : {"map_stars_chest", "map_introduce_tasks"}) Tutorials().CompleteTutorial(id);
    ShowEveryDialogue();
    SeeTodaysDailyWindows();
    WinActiveLevels(2);
    WindowManager::ShowWindow<MapSettingsWindow>();  // the player's, still loading
    Testing::LoadedMap()->UpdateState();
    ASSERT_EQ(Tutorials().CurTutorialName(), "intro_startup_bomb");
    for (int i = 0; i < 120 && !WindowManager::Instance().HasWindow(WindowType::MapSettingsWindow); ++i) Frames(1);
    ASSERT_EQ(WindowManager::Instance().CurrentWindow()->Type, WindowType::MapSettingsWindow);
    Frames(30);
    WindowManager::Instance().CurrentWindow()->Hide();
    Testing::LoadedMap()->UpdateState();

    WindowController* window = Top();
    EXPECT_TRUE(LoggedContaining("map introduction intro_startup_bomb: its window did not open"));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Type, WindowType::IntroduceBoosterWindow);
    window->Object().GetComponent<IntroduceBoosterWindow>()->OnOk();
    Frames(60);
    EXPECT_TRUE(Tutorials().IsTutorialFinished("intro_startup_bomb"));
    EXPECT_EQ(Top(), nullptr);
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
}

// The tasks button in the introduction opens the tasks window in its
// tutorial mode; the tutorial lasts until that window closes.
TEST_F(MapIntroductionsTest, TheTasksIntroductionLastsUntilTheTasksWindowItLeadsToCloses) {
    WindowController& introduction = OpenTasksIntroduction();
    auto& button = TasksButton();
    EXPECT_EQ(button.Object().Parent(), &introduction.Object()) << "the button is in the window";
    EXPECT_TRUE(TasksIntroduction().tutorArrow->ActiveSelf());
    button.Object().GetComponent<Engine::Button>()->Click();
    Frames(60);
    WindowController* tasks = Top();
    ASSERT_NE(tasks, nullptr);
    ASSERT_EQ(tasks->Type, WindowType::MapTasksWindow);
    EXPECT_NE(introduction.State(), WindowState::Shown);
    EXPECT_EQ(button.Object().Parent(), TasksIntroduction().startParent.Get()) << "the button is back";
    EXPECT_FALSE(TasksIntroduction().tutorArrow->ActiveSelf());
    EXPECT_EQ(Tutorials().CurTutorialName(), "map_introduce_tasks");
    tasks->Hide();
    Frames(40);
    EXPECT_TRUE(Tutorials().IsTutorialFinished("map_introduce_tasks"));
    EXPECT_FALSE(Tutorials().IsTutorialActive());
}

// Closed without the tasks button pressed, the introduction ends its
// tutorial too, so that another tutorial may begin.
TEST_F(MapIntroductionsTest, TheTasksIntroductionClosedWithoutTheButtonEndsItsTutorial) {
    WindowController& introduction = OpenTasksIntroduction();
    introduction.Hide();
    Frames(60);
    EXPECT_FALSE(Tutorials().IsTutorialActive()) << Tutorials().CurTutorialName();
    EXPECT_TRUE(Tutorials().IsTutorialFinished("map_introduce_tasks"));
    EXPECT_FALSE(TasksButton().IsTutor);
    EXPECT_EQ(TasksButton().Object().Parent(), TasksIntroduction().startParent.Get());
    EXPECT_FLOAT_EQ(TasksButton().Object().LocalScale().x, 1) << "the window's shrinking is not kept";
    EXPECT_TRUE(Testing::LoadedMap()->IsReady());
    EXPECT_TRUE(Tutorials().TryBeginTutorial("map_introduce_win_streak", 0, true)) << "another tutorial may begin";
}

// A stand-in for the star chest's button: the lesson on an object of the
// map scene now loaded.
class StarsChestLessonTest : public MapIntroductionsTest {
protected:
    void MakeLesson() {
        auto& chest = *Engine::GameObject::Create("StarsChestButton");
        lesson = &chest.AddComponent<Velmoran::Game::Tutorial::StarsChestTutorial>();
        panel = Engine::GameObject::Create("Panel").get();
        panel->SetActive(false);
        arrow = Engine::GameObject::Create("Arrow", &chest).get();
        lesson->tutorialPanel = panel;
        lesson->arrow = arrow;
    }
    Velmoran::Game::Tutorial::StarsChestTutorial* lesson = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* arrow = nullptr;
};

TEST_F(StarsChestLessonTest, TheLessonHighlightsTheChestUntilItOpensAndIsSavedOnce) {
    MakeLesson();
    ASSERT_TRUE(lesson->TryStart());
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(lesson->Object().Parent(), panel) << "the chest is drawn over the dimming";
    EXPECT_TRUE(arrow->ActiveSelf());
    lesson->Disable();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(lesson->Object().Parent(), nullptr);
    EXPECT_TRUE(Tutorials().IsTutorialFinished("map_stars_chest"));
    EXPECT_FALSE(lesson->TryStart()) << "shown once";
    EXPECT_FALSE(arrow->ActiveSelf());
}

// Skipping and removal act on the lesson's own tutorial only: the chest's
// lesson that could not begin neither moves the running tasks tutorial on
// nor, removed, forgets it.
TEST_F(StarsChestLessonTest, ALessonThatDidNotBeginLeavesTheRunningTutorialAlone) {
    OpenTasksIntroduction();
    MakeLesson();
    ASSERT_EQ(Tutorials().CurTutorialName(), "map_introduce_tasks");
    EXPECT_FALSE(lesson->TryStart());
    lesson->Disable();
    EXPECT_EQ(Tutorials().CurTutorialName(), "map_introduce_tasks");
    EXPECT_FALSE(Tutorials().IsTutorialFinished("map_introduce_tasks"));
    Engine::Destroy(lesson->Object());
    Frames(1);
    EXPECT_EQ(Tutorials().CurTutorialName(), "map_introduce_tasks");
}

TEST_F(StarsChestLessonTest, ALessonRemovedWhileItRunsIsOfferedAgain) {
    MakeLesson();
    ASSERT_TRUE(lesson->TryStart());
    Engine::Destroy(lesson->Object());
    Frames(1);
    EXPECT_FALSE(Tutorials().IsTutorialActive());
    EXPECT_FALSE(Tutorials().IsTutorialFinished("map_stars_chest"));
    EXPECT_TRUE(Tutorials().TryBeginTutorial("map_stars_chest", 0, true));
}

}  // namespace
}  // namespace Testing
