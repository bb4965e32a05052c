#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/EventManager.h"
#include "match/flow/LevelStarter.h"
#include "match/flow/LevelWidget.h"
#include "match/view/LevelBoardView.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/windows/WindowController.h"
#include "state/DefsController.h"
#include "state/winstreak/WinStreakController.h"
#include "tests/tutorial/LevelTutorialTest.h"
#include "tutorial/InLevelTutorial.h"
#include "tutorial/TutorChangeFieldItemsLayer.h"
#include "tutorial/TutorChangeRendreresLayer.h"
#include "tutorial/TutorSkipStepOnWindowStateChanges.h"
#include "tests/match/flow/RunningLevel.h"

namespace TutorialTesting {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::Game::Tutorial::InLevelTutorial;
using Velmoran::Game::Tutorial::TutorChangeFieldItemsLayer;
using Velmoran::Game::Tutorial::TutorChangeRendreresLayer;
using Velmoran::Game::Tutorial::TutorSkipStepOnWindowStateChanges;
using Quenzal::Common::UI::WindowController;
using Quenzal::Common::UI::WindowState;
using Quenzal::Common::UI::WindowType;

constexpr const char* kLift = "tutorial_lift";

// The shipped tutorial levels drawn (without a display), so the steps have
// the board's pictures, the top panel and the dial to lift.
class TutorStepHandlersTest : public LevelTutorialTest {
protected:
    TutorStepHandlersTest() { Engine::SortingLayers::Define({}, {kLift}); }

    // `extra` runs on the tutorial's runner as the scene is built.
    void Start(const std::string& level, std::function<void(Engine::GameObject&)> extra = {}) {
        LevelTutorialTest::Start(level, true, [extra] {
            if (extra) extra(*Runner());
        });
    }
    static Engine::GameObject* Runner() {
        for (const char* id : {"tut_level_001", "tut_level_002", "tut_dial"})
            if (auto* runner = Engine::FindObjectByName(std::string("Tutorial_") + id)) return runner;
        return nullptr;
    }
    // The parent's name of each marked part of the screen.
    static std::vector<std::string> ParentsOf(const std::vector<LevelWidget::Kind>& kinds) {
        std::vector<std::string> parents;
        for (LevelWidget::Kind kind : kinds) {
            const Engine::GameObject* widget = LevelWidget::Find(kind);
            parents.push_back(widget && widget->Parent() ? widget->Parent()->Name() : "none");
        }
        return parents;
    }
    static LevelBoardView& View() { return dynamic_cast<LevelBoardView&>(*Testing::RunningLevel()->View()); }
    // Each renderer of the item in the cell as "layer/order".
    static std::vector<std::string> ItemSorting(PositionInfo cell) {
        const ItemHandle item = Testing::RunningLevel()->GetBoard()->ItemHandleAt(cell);
        return Sorting(*View().ItemObject(item));
    }
    static std::vector<std::string> Sorting(const Engine::GameObject& object) {
        std::vector<std::string> sorting;
        for (const Engine::Renderer* renderer : object.GetComponentsInChildren<Engine::Renderer>())
            sorting.push_back(renderer->SortingLayerName() + "/" + std::to_string(renderer->SortingOrder()));
        return sorting;
    }
    // The item body's order in the cell.
    static int ItemOrders(PositionInfo cell) {
        const std::string body = ItemSorting(cell).front();
        return std::stoi(body.substr(body.find('/') + 1));
    }
};

// The first level's second swap is shown beside the goals, lifted above the
// darkening (the dial stays); the first swap lifts nothing, and the goals go
// back once the second swap starts.
TEST_F(TutorStepHandlersTest, TheGoalsPanelRisesOverTheSecondSwapOfTheFirstLevel) {
    Start("level_001_01");
    RunUntilWaiting();
    const std::vector<LevelWidget::Kind> parts{LevelWidget::Kind::GoalsPanel, LevelWidget::Kind::PowerupsDial};
    ASSERT_EQ(Where(), "tut_level_001:0");
    const std::vector<std::string> own = ParentsOf(parts);
    EXPECT_EQ(own, (std::vector<std::string>{"LevelScreen", "LevelRewards"}));

    Swap({3, 2}, Direction::DOWN);
    RunUntilWaiting();
    ASSERT_EQ(Where(), "tut_level_001:1");
    EXPECT_EQ(ParentsOf(parts), (std::vector<std::string>{"Lift", own[1]}));

    Swap({5, 2}, Direction::RIGHT);
    EXPECT_EQ(ParentsOf(parts), own);
    RunUntilWaiting();
    EXPECT_EQ(Where(), "idle");
}

// The shipped steps point no finger and leave no late or next hint, so the
// first level's second step is given them: its finger points at a cell
// with no forced move, the late hint shows without a finger once its move
// starts and stays through that move (the hints' own end of a hint at a
// move's start comes first), and the next one shows with the finger once
// that move has finished.
TEST_F(TutorStepHandlersTest, AStepsFingerLateAndNextHintsShowInTurn) {
    // Before the second swap, the apple at the late cell moved up makes a row of three at the top.
    const PositionInfo finger{1, 1}, late{4, 5}, next{3, 3};
    Start("level_001_01", [=](Engine::GameObject&) {
        const auto* tutorial = Velmoran::State::DefsController::Instance()->Defs().Tutorials.Find("tut_level_001");
        auto& step = const_cast<Velmoran::State::TutorialStepInfo&>(tutorial->Steps.at(1));
        step.FingerHint = finger;
        step.LateForcedHint = late;
        step.NextForcedHint = next;
        step.CustomOptions["late_forced_hint_direction"] = "up";
        step.CustomOptions["next_forced_hint_direction"] = "left";
    });
    RunUntilWaiting();
    Swap({3, 2}, Direction::DOWN);
    RunUntilWaiting();
    ASSERT_EQ(Where(), "tut_level_001:1");
    const auto& hints = *Testing::RunningLevel()->Hints();
    EXPECT_TRUE(hints.HasFinger());

    Swap({5, 2}, Direction::RIGHT);
    EXPECT_TRUE(hints.IsForcedHint()) << "the late hint stays through its move";
    EXPECT_FALSE(hints.HasFinger()) << "the late hint points no finger";
    ASSERT_EQ(hints.CurHintCells().size(), 3u);
    EXPECT_EQ(hints.CurHintCells().back(), late) << "the late hint moves its cell's item";
    RunUntilWaiting();
    EXPECT_EQ(Where(), "idle");
    EXPECT_TRUE(hints.IsForcedHint()) << "the next hint";
    EXPECT_TRUE(hints.HasFinger()) << "the next hint points the finger";
}

// The second level shows its moves counter with its first swap, and the
// double tap of the second step ends with the move directions played.
TEST_F(TutorStepHandlersTest, TheSecondLevelLiftsItsMovesCounterAndEndsOnTheMoveDirections) {
    Start("level_002_01");
    RunUntilWaiting();
    ASSERT_EQ(Where(), "tut_level_002:0");
    const std::vector<LevelWidget::Kind> parts{LevelWidget::Kind::MovesCounter};
    EXPECT_EQ(ParentsOf(parts), (std::vector<std::string>{"Lift"}));
    Swap({4, 3}, Direction::UP);
    EXPECT_NE(ParentsOf(parts), (std::vector<std::string>{"Lift"}));
    RunUntilWaiting();
    ASSERT_EQ(Where(), "tut_level_002:1");
    HintsController& hints = *Testing::RunningLevel()->Hints();
    ASSERT_TRUE(hints.IsDirectionsEnabled());
    Testing::RunningLevel()->ActivatePowerupByTap(
        Testing::RunningLevel()->GetBoard()->GetField().CellIndexAt({4, 4}));
    EXPECT_EQ(hints.MovesToShowDirections(), Testing::RunningLevel()->Level()->Settings.Hints.MovesBetweenDirectionsShow);
}

// The dial step of level 5 waits, the board free, until the win-streak dial
// has powerups; it then opens with the dial lifted for as long as it shows.
TEST_F(TutorStepHandlersTest, TheDialStepWaitsForPowerupsInTheDialAndLiftsIt) {
    Start("level_005_01");
    RunUntilWaiting();
    Frames(30);
    ASSERT_EQ(Where(), "tut_dial:0");
    const std::vector<LevelWidget::Kind> parts{LevelWidget::Kind::PowerupsDial};
    const std::vector<std::string> own = ParentsOf(parts);
    EXPECT_NE(own, (std::vector<std::string>{"Lift"}));
    EXPECT_FALSE(Testing::RunningLevel()->InputLock()) << "the player plays on while the step waits";

    Velmoran::State::WinStreakController::Instance()->SetDialProgress(1);
    Frames(2);
    EXPECT_EQ(ParentsOf(parts), (std::vector<std::string>{"Lift"}));
    Testing::RunningLevel()->PlayFirstPossibleMove();
    EXPECT_EQ(ParentsOf(parts), own);
    RunUntilWaiting();
    EXPECT_EQ(Where(), "idle");
}

// The items of the highlighted cells and the cells' tiles move to the
// lifted layer, the items' orders raised, and every renderer gets its own
// layer and order back when the step completes, the swapped items in their new cells too.
TEST_F(TutorStepHandlersTest, TheFieldItemsLayerLiftsTheHighlightedCellsForTheirStep) {
    Start("level_001_01", [](Engine::GameObject& runner) {
        runner.AddComponent<TutorChangeFieldItemsLayer>().Configure(kLift);
    });
    for (int frame = 0; frame < 60 * 60 && !Waiting(); ++frame) Frames(1);
    const PositionInfo highlighted{3, 2}, dark{0, 0};
    const std::vector<std::string> darkOwn = ItemSorting(dark), swappedOwn = ItemSorting({3, 1});
    FieldCellsBuilder::Tile tile;
    ASSERT_TRUE(View().CellTiles().TryGetCellBkgr(highlighted, tile));
    const std::vector<std::string> tileOwn = Sorting(*tile.object);
    Frames(3);
    ASSERT_EQ(Where(), "tut_level_001:0");
    EXPECT_EQ(Board(), kFirstLevelStart);
    for (const std::string& entry : ItemSorting(highlighted)) EXPECT_EQ(entry.substr(0, entry.find('/')), kLift);
    EXPECT_GE(ItemOrders(highlighted), ItemOrders(dark) + TutorChangeFieldItemsLayer::ItemOrderRaise)
        << "raised over the orders the items had";
    EXPECT_EQ(ItemSorting(dark), darkOwn);
    for (const std::string& entry : Sorting(*tile.object)) EXPECT_EQ(entry.substr(0, entry.find('/')), kLift);

    // The swap down brings the item of (3, 1) up to (3, 2), where it stays: the line it makes is below it.
    const ItemHandle swapped = Testing::RunningLevel()->GetBoard()->ItemHandleAt({3, 1});
    Swap({3, 2}, Direction::DOWN);
    EXPECT_EQ(Sorting(*tile.object), tileOwn);
    EXPECT_EQ(ItemSorting(dark), darkOwn);
    RunUntilWaiting();
    Engine::GameObject* moved = View().ItemObject(swapped);
    ASSERT_NE(moved, nullptr) << "the item swapped up stays on the board";
    EXPECT_EQ(Sorting(*moved), swappedOwn);
}

// The renderers it is given take the layer for their step and get theirs
// back; a renderer gone meanwhile is skipped.
TEST_F(TutorStepHandlersTest, TheRenderersLayerGivesBackEachRenderersOwnLayer) {
    Engine::Ref<Engine::SpriteRenderer> kept, gone;
    Start("level_001_01", [&](Engine::GameObject& runner) {
        kept = &Engine::GameObject::Create("Kept", &runner)->AddComponent<Engine::SpriteRenderer>();
        gone = &Engine::GameObject::Create("Gone", &runner)->AddComponent<Engine::SpriteRenderer>();
        runner.AddComponent<TutorChangeRendreresLayer>().Configure({kept.Get(), gone.Get()}, kLift);
    });
    RunUntilWaiting();
    ASSERT_EQ(Where(), "tut_level_001:0");
    EXPECT_EQ(kept->SortingLayerName(), kLift);
    EXPECT_EQ(gone->SortingLayerName(), kLift);
    Engine::Destroy(gone->Object());
    Frames(1);
    Swap({3, 2}, Direction::DOWN);
    EXPECT_EQ(kept->SortingLayerName(), "Default");
}

// A window reaching the listed state skips the step (its panel closes, its
// handlers complete), once; the other states and types do not.
TEST_F(TutorStepHandlersTest, AWindowStateChangeSkipsTheStepOnce) {
    Engine::Ref<TutorSkipStepOnWindowStateChanges> skipper;
    Start("level_001_01", [&](Engine::GameObject& runner) {
        skipper = &runner.AddComponent<TutorSkipStepOnWindowStateChanges>();
        skipper->Configure(*runner.GetComponent<InLevelTutorial>(), WindowState::Shown,
                           {WindowType::LevelSettingsWindow});
    });
    RunUntilWaiting();
    auto& object = *Engine::GameObject::Create("Window");
    auto& window = object.AddComponent<WindowController>();
    const Engine::Ref<WindowController> ref(&window);
    using Quenzal::Events::EventManager;
    namespace Events = Quenzal::Events;
    struct Completed {
        Completed() : heard(EventManager::Subscribe<Tovask::Events::Level_TutorStepCompleted>(this, &Completed::On)) {}
        Completed(const Completed&) = delete;
        Completed& operator=(const Completed&) = delete;
        void On(const Tovask::Events::Level_TutorStepCompleted&) { ++count; }
        int count = 0;
        Events::Subscription heard;
    } completed;
    struct Case {
        WindowType type;
        std::function<void()> fire;
        int completed;
    };
    const std::vector<Case> cases{
        {WindowType::LevelSettingsWindow, [&] { EventManager::Fire(Events::Window_Appear{ref}); }, 0},
        {WindowType::LevelSettingsWindow, [&] { EventManager::Fire(Events::Window_Hide{ref}); }, 0},
        {WindowType::LevelLeaveWindow, [&] { EventManager::Fire(Events::Window_Show{ref}); }, 0},
        {WindowType::LevelSettingsWindow, [&] { EventManager::Fire(Events::Window_Show{ref}); }, 1},
        {WindowType::LevelSettingsWindow, [&] { EventManager::Fire(Events::Window_Show{ref}); }, 1},
    };
    for (const Case& c : cases) {
        window.Type = c.type;
        c.fire();
        EXPECT_EQ(completed.count, c.completed) << static_cast<int>(c.type);
    }
}

}  // namespace
}  // namespace TutorialTesting
