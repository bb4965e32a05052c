#include "events/Subscription.h"
#include "tutorial/InLevelTutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes/GameScenes.h"
#include "events/EventManager.h"
#include "match/flow/LevelStarter.h"
#include "match/flow/boosters/BoosterButton.h"
#include "match/flow/input/TutorialGate.h"
#include "match/model/DirectionExtensions.h"
#include "match/level/LevelScene.h"
#include "platform/Files.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/VelmoranGameState.h"
#include "state/boosters/BoostersController.h"
#include "state/level/LevelController.h"
#include "state/tutorial/TutorialController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/match/BoardText.h"
#include "tests/tutorial/LevelTutorialTest.h"
#include "tutorial/LevelBoardPlace.h"
#include "tutorial/LevelTutorials.h"
#include "tutorial/TutorMaskNonHighlightedCells.h"
#include "tutorial/TutorRaycastsBlocker.h"
#include "tutorial/TutorialStepWindow.h"
#include "windows/WindowTemplate.h"
#include "tests/match/flow/RunningLevel.h"

namespace TutorialTesting {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::Game::Tutorial::TutorialStepWindow;
using Velmoran::Game::Tutorial::TutorMaskNonHighlightedCells;
using Velmoran::Game::Tutorial::TutorRaycastsBlocker;
using Velmoran::State::TutorialController;
using Velmoran::State::Common::PositionInfo;

// How many Level_Started the bus carried.
struct StartsHeard {
    StartsHeard()
        : heard_(Quenzal::Events::EventManager::Subscribe<Tovask::Events::Level_Started>(this, &StartsHeard::On)) {}
    StartsHeard(const StartsHeard&) = delete;
    StartsHeard& operator=(const StartsHeard&) = delete;
    void On(const Tovask::Events::Level_Started&) { ++count; }
    int count = 0;

private:
    Quenzal::Events::Subscription heard_;
};

class InLevelTutorialTest : public LevelTutorialTest {
protected:
    // A level (the first by default), headless, with its tutorial; `extra` runs as its scene is built.
    void Start(std::function<void()> extra = {}, const std::string& level = "level_001_01") {
        LevelTutorialTest::Start(level, false, std::move(extra));
    }
    // The text of the one open panel; empty when none is.
    static std::string OpenPanelText() {
        for (const TutorialStepWindow* panel : TutorialStepWindow::Instances())
            if (panel->IsOpened()) return panel->Text();
        return {};
    }
    // Which of these swipes the gate lets through now.
    std::vector<bool> Allowed(const std::vector<std::pair<PositionInfo, Direction>>& swipes) const {
        std::vector<bool> allowed;
        for (const auto& [pos, dir] : swipes) allowed.push_back(TutorialGate::AllowsSwipe(*step_, pos, dir));
        return allowed;
    }
    static std::string SavedTutorial() {
        pugi::xml_document save;
        Quenzal::State::GameState::Instance()->FlushSaves();
        save.load_string(Engine::Files::ReadAllText("save.xml").c_str());
        std::ostringstream text;
        save.child("root").child("tutorial").print(text, "", pugi::format_raw);
        return text.str();
    }

    // The forced cell of the hint showing: the hinted move's item is the last of its cells.
    static std::optional<PositionInfo> ForcedHintCell() {
        const HintsController* hints = Testing::RunningLevel()->Hints();
        if (!hints || !hints->IsForcedHint() || hints->CurHintCells().empty()) return std::nullopt;
        return hints->CurHintCells().back();
    }
};

TEST_F(InLevelTutorialTest, TheFirstLevelWalksItsPlayerThroughTwoForcedSwapsWithTheirItemsHighlighted) {
    Start();
    RunUntilWaiting();
    EXPECT_EQ(Where(), "tut_level_001:0");
    EXPECT_EQ(OpenPanelText(), "Swipe the glowing item down to make a line of three!");
    // Row 1 gets its three apples from the forced swap down at (3, 2).
    EXPECT_EQ(Board(), kFirstLevelStart);
    EXPECT_EQ(Allowed({{{3, 2}, Direction::DOWN}, {{3, 1}, Direction::UP}, {{3, 2}, Direction::LEFT},
                       {{5, 2}, Direction::RIGHT}}),
              (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(TutorialGate::AllowsDoubleTap(*step_, {3, 2}));
    EXPECT_EQ(ForcedHintCell(), (PositionInfo{3, 2})) << "the glowing item";

    Swap({3, 2}, Direction::DOWN);
    EXPECT_EQ(OpenPanelText(), "");  // the move closed it
    RunUntilWaiting();
    EXPECT_EQ(Board(),
              "GPAAPGG\n"
              "BGPBABP\n"
              "BBAGAAG\n"
              "GBAGGBP\n"
              "AGBPPBG\n"
              "BPBPGPB\n"
              "GBABAPB\n");
    EXPECT_EQ(Where(), "tut_level_001:1");
    EXPECT_EQ(OpenPanelText(), "Well done! Now swipe this one to the right.");
    EXPECT_EQ(Allowed({{{5, 2}, Direction::RIGHT}, {{3, 2}, Direction::DOWN}}), (std::vector<bool>{true, false}));
    EXPECT_EQ(ForcedHintCell(), (PositionInfo{5, 2}));

    Swap({5, 2}, Direction::RIGHT);
    RunUntilWaiting();
    // Past its last step the tutorial is done, but saved only by a win.
    EXPECT_EQ(Where(), "idle");
    EXPECT_EQ(OpenPanelText(), "");
    EXPECT_EQ(Allowed({{{0, 0}, Direction::UP}}), (std::vector<bool>{true}));
    EXPECT_EQ(ForcedHintCell(), std::nullopt);
    for (int move = 0; move < 40 && Testing::RunningLevel() && Velmoran::State::LevelController::Instance()->IsLevelActive(); ++move) {
        Testing::RunningLevel()->PlayFirstPossibleMove();
        RunUntilWaiting();
    }
    EXPECT_NE(SavedTutorial().find(R"(<tutorial id="tut_level_001" value="True"/>)"), std::string::npos)
        << SavedTutorial();
}

TEST_F(InLevelTutorialTest, TheLevelStartWaitsWhileAStepPanelIsOpen) {
    StartsHeard starts;
    Engine::Ref<TutorialStepWindow> held;
    Start([&held] {
        auto& panel = *Engine::GameObject::Create("HeldPanel");
        auto& group = panel.AddComponent<Engine::CanvasGroup>();
        held = &panel.AddComponent<TutorialStepWindow>();
        held->Configure(group, nullptr);
        held->Show(0, nullptr);
    });
    Frames(600);
    EXPECT_EQ(starts.count, 0);
    held->Close();
    RunUntilWaiting();
    EXPECT_EQ(starts.count, 1);
}

// A game window opened over the level dims at one below its own order: the
// dimming, and so the window, is drawn and hit above the open step's panel.
TEST_F(InLevelTutorialTest, AGameWindowsDimmingCoversTheOpenStepPanel) {
    Start();
    RunUntilWaiting();
    ASSERT_NE(OpenPanelText(), "");
    auto& window = *Engine::GameObject::Create("Window");
    window.AddComponent<Engine::Canvas>().SetSortingOrder(Velmoran::Game::UI::WindowTemplateSpec{}.order - 1);
    auto& dimming = *Engine::GameObject::Create("Dimming", &window);
    dimming.AddComponent<Engine::RectTransform>().SetSizeDelta({4000, 4000});
    dimming.AddComponent<Engine::Image>();

    const Engine::DrawList drawn = Engine::BuildDrawList();
    ASSERT_NE(drawn.Find("Message"), nullptr);
    EXPECT_TRUE(drawn.IsAbove("Dimming", "Message"));
    const Engine::DrawItem* hit = drawn.TopmostAt(drawn.Find("Message")->screenRect.Center());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object, "Dimming");
}


// The topmost touch target's name at each cell's centre; "board" when the
// touch reaches the board (which, not drawn, has no target of its own).
std::vector<std::string> TouchedAt(const std::vector<PositionInfo>& cells) {
    const auto place = Velmoran::Game::Tutorial::LevelBoardPlace::Find(Testing::RunningLevel());
    std::vector<std::string> names;
    for (const PositionInfo& cell : cells) {
        const Engine::Vec2 centre = place->CellCentre(cell);
        const Engine::Vec3 screen = Engine::Camera::Main()->WorldToScreenPoint({centre.x, centre.y, 0});
        const auto hits = Engine::EventSystem::Raycast({screen.x, screen.y});
        names.push_back(hits.empty() ? "board" : hits.front()->Object().Name());
    }
    return names;
}

// The level's camera, which a headless level goes without: the touches and the
// darkening are laid out through it.
void AddCamera() {
    auto& camera = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera.SetMain(true);
    camera.SetOrthographicSize(6);
}

template <class T>
T& RunnerHandler() {
    return *Engine::FindFirstOfType<T>();
}

// Whether any mask piece covers the cell's centre on the screen.
bool Masked(PositionInfo cell) {
    const auto place = Velmoran::Game::Tutorial::LevelBoardPlace::Find(Testing::RunningLevel());
    const Engine::Vec2 centre = place->CellCentre(cell);
    const Engine::Vec3 screen = Engine::Camera::Main()->WorldToScreenPoint({centre.x, centre.y, 0});
    for (const auto& piece : RunnerHandler<TutorMaskNonHighlightedCells>().Masks())
        if (piece->GetComponent<Engine::RectTransform>()->WorldRect().Contains({screen.x, screen.y})) return true;
    return false;
}

// Only the forced swap's cells and the two it lines up with take touches
// and stand out of the dark; both end with the step.
TEST_F(InLevelTutorialTest, AHighlightedStepLetsTouchesThroughAndLightsOnlyItsCells) {
    Start(AddCamera);
    RunUntilWaiting();
    ASSERT_EQ(Where(), "tut_level_001:0");
    const auto place = Velmoran::Game::Tutorial::LevelBoardPlace::Find(Testing::RunningLevel());
    const auto& blocker = *Engine::FindObjectByName("RaycastsBlocker")->GetComponent<TutorRaycastsBlocker>();
    EXPECT_TRUE(blocker.Enabled());
    EXPECT_EQ(blocker.RectHoles(), (std::vector<Engine::Rect>{place->CellRect({3, 2}), place->CellRect({3, 1}),
                                                              place->CellRect({2, 1}), place->CellRect({4, 1})}));
    EXPECT_EQ(TouchedAt({{3, 2}, {3, 1}, {2, 1}, {3, 3}, {0, 0}, {6, 6}}),
              (std::vector<std::string>{"board", "board", "board", "RaycastsBlocker", "RaycastsBlocker",
                                        "RaycastsBlocker"}));
    // Four side pieces and one per other position of the 7 x 7 board.
    EXPECT_EQ(RunnerHandler<TutorMaskNonHighlightedCells>().Masks().size(), 4u + 49u - 4u);
    EXPECT_EQ((std::vector<bool>{Masked({3, 2}), Masked({3, 1}), Masked({4, 1}), Masked({3, 3}), Masked({0, 0})}),
              (std::vector<bool>{false, false, false, true, true}));

    Swap({3, 2}, Direction::DOWN);
    EXPECT_FALSE(blocker.Enabled());
    EXPECT_TRUE(RunnerHandler<TutorMaskNonHighlightedCells>().Masks().empty());
    RunUntilWaiting();
    EXPECT_EQ(blocker.RectHoles(), (std::vector<Engine::Rect>{place->CellRect({5, 2}), place->CellRect({6, 2})}));
    EXPECT_EQ(TouchedAt({{5, 2}, {6, 2}, {3, 2}}), (std::vector<std::string>{"board", "board", "RaycastsBlocker"}));
}

// A move that starts before the step has opened (the road plays at once)
// keeps the step shut, its panel and its darkening, until the move is over.
TEST_F(InLevelTutorialTest, AMoveBeforeTheStepOpensKeepsItShutUntilTheMoveEnds) {
    Start(AddCamera);
    for (int frame = 0; frame < 60 * 60 && !Waiting(); ++frame) Frames(1);
    ASSERT_EQ(OpenPanelText(), "");
    ASSERT_TRUE(Testing::RunningLevel()->PlayFirstPossibleMove());
    Frames(2);
    EXPECT_EQ(OpenPanelText(), "") << "no panel over the moving board";
    EXPECT_TRUE(RunnerHandler<TutorMaskNonHighlightedCells>().Masks().empty());
    RunUntilWaiting();
    EXPECT_NE(OpenPanelText(), "");
}

// Level 4 teaches the witch hat to a player who has never had one: the step
// opens it and gives one. Headless the level has no booster buttons, so the
// step skips itself at once to using the hat; once the hat is used the
// tutorial ends and the hints come back.
TEST_F(InLevelTutorialTest, TheBoosterStepOpensTheBoosterAndSkipsItselfWithoutItsButton) {
    using Velmoran::State::BoosterName;
    Start(AddCamera, "level_004_01");
    RunUntilWaiting();
    Frames(60);
    const auto* boosters = Velmoran::State::BoostersController::Instance();
    EXPECT_TRUE(boosters->IsBoosterOpened(BoosterName::WITCH_HAT));
    EXPECT_EQ(boosters->GetBoosterCount(BoosterName::WITCH_HAT),
              boosters->GetBoosterStartCount(BoosterName::WITCH_HAT) + 1);
    ASSERT_EQ(Where(), "witch_hat:1");
    EXPECT_EQ(OpenPanelText(), "This hat is a gift: use it anywhere on the board!");

    Testing::RunningLevel()->Boosters()->ActivateBooster(BoosterName::WITCH_HAT);
    Testing::RunningLevel()->ApplyArmedBooster(Testing::RunningLevel()->GetBoard()->GetField().CellIndexAt({3, 3}));
    RunUntilWaiting();
    EXPECT_EQ(Where(), "idle");
    EXPECT_EQ(OpenPanelText(), "");
    bool hinted = false;
    for (int frame = 0; frame < 60 * 30 && !hinted; ++frame) {
        Frames(1);
        hinted = Testing::RunningLevel()->Hints()->IsHintShowing();
    }
    EXPECT_TRUE(hinted) << "hints come back once the tutorial has ended";
}

}  // namespace
}  // namespace TutorialTesting
