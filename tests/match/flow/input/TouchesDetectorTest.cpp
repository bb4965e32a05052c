#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/utils/CompositeFormat.h"
#include "match/flow/input/BoardTouches.h"
#include "match/flow/input/TouchesDetector.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "tests/match/flow/input/TouchRecorders.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Engine::Vec2;
using Testing::At;
using Velmoran::State::Common::PositionInfo;
using Calls = std::vector<std::string>;

// A 5 x 5 board centred on the world's origin under the main camera, its
// detector fed pointer events as the event system sends them; every gesture
// it raises is written down.
class TouchesDetectorTest : public Testing::EngineTest {
protected:
    TouchesDetectorTest() {
        auto eye = Engine::GameObject::Create("Camera");
        eye->SetPosition({0, 0, -10});
        camera_ = &eye->AddComponent<Engine::Camera>();
        boardObject_ = Engine::GameObject::Create("Board");
        detector_ = &boardObject_->AddComponent<TouchesDetector>();
        touches_.Listen(*detector_, tutorial_);
        detector_->StartTouch.Subscribe([this](PositionInfo pos) { gestures_.push_back("start " + At(pos)); });
        detector_->Swipe.Subscribe([this](PositionInfo pos, Direction dir) {
            gestures_.push_back(Quenzal::Utils::Format("swipe {0} {1}", At(pos), dir));
        });
        detector_->Tap.Subscribe([this](PositionInfo pos) { gestures_.push_back("tap " + At(pos)); });
        detector_->DoubleTap.Subscribe([this](PositionInfo pos) { gestures_.push_back("double tap " + At(pos)); });
    }

    // A world point: the centre of a cell moved by `shift` cells.
    Vec2 World(PositionInfo cell, Vec2 shift = {}) {
        return test_.board().GetField().GetCellWorldPos(cell) + shift * Field::CellSize;
    }
    Vec2 Screen(Vec2 world) const {
        const Engine::Vec3 screen = camera_->WorldToScreenPoint({world.x, world.y, 0});
        return {screen.x, screen.y};
    }
    void Press(Vec2 world, int pointer = 0) {
        Engine::PointerEventData& data = pressed_[pointer];
        data = {};
        data.pointerId = pointer;
        data.position = data.pressPosition = Screen(world);
        detector_->OnPointerDown(data);
    }
    void DragTo(Vec2 world, int pointer = 0) {
        Engine::PointerEventData& data = pressed_[pointer];
        data.position = Screen(world);
        data.dragging = true;
        detector_->OnDrag(data);
    }
    // The release: always an up, then a click when it is over the board.
    void Release(Vec2 world, int pointer = 0, bool overBoard = true) {
        Engine::PointerEventData data = pressed_[pointer];
        data.position = Screen(world);
        detector_->OnPointerUp(data);
        if (overBoard) detector_->OnPointerClick(data);
        pressed_.erase(pointer);
    }
    void TapAt(PositionInfo cell) {
        Press(World(cell));
        Release(World(cell));
    }

    Testing::TestBoard test_{{.shape = {"ABCDE", "BCDEA", "CDEAB", "DEABC", "EABCD"}, .noSpawns = true}};
    Testing::RecordingMoves moves_{test_};
    Testing::RecordingFeedback feedback_{test_};
    Testing::ForcedStep tutorial_;
    BoardTouches touches_{test_.board(), moves_, feedback_};
    Engine::Camera* camera_ = nullptr;
    std::shared_ptr<Engine::GameObject> boardObject_;
    TouchesDetector* detector_ = nullptr;
    std::map<int, Engine::PointerEventData> pressed_;
    Calls gestures_;
};

// Swipes need a third of a cell; equal components count as vertical.
TEST_F(TouchesDetectorTest, TheLargerComponentOfALongEnoughDragGivesTheDirection) {
    struct Case {
        Vec2 delta;
        std::optional<Direction> dir;
    };
    const float s = Field::CellSize;
    const Case cases[] = {
        {{0.34f * s, 0}, Direction::RIGHT}, {{-0.34f * s, 0.3f * s}, Direction::LEFT},
        {{0.1f, 0.3f}, Direction::UP},      {{0.1f, -0.3f}, Direction::DOWN},
        {{0.2f, 0.2f}, Direction::UP},      {{-0.2f, -0.2f}, Direction::DOWN},
        {{0.32f * s, 0}, std::nullopt},     {{0.16f, 0.16f}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Quenzal::Utils::Format("({0}, {1})", c.delta.x, c.delta.y));
        EXPECT_EQ(TouchesDetector::GetDirection(c.delta), c.dir);
    }
}

// A short drag released over the next cell is a tap where the finger went down.
TEST_F(TouchesDetectorTest, ATapIsOnTheCellThatWasPressed) {
    Press(World({1, 1}, {0.4f, 0}));
    DragTo(World({1, 1}, {0.6f, 0}));
    Release(World({1, 1}, {0.6f, 0}));
    EXPECT_EQ(gestures_, (Calls{"start (1, 1)", "tap (1, 1)"}));
}

// The first drag past the threshold is the swipe; the rest of that touch is ignored.
TEST_F(TouchesDetectorTest, ALongDragSwipesOnceFromThePressedCell) {
    Press(World({2, 2}));
    DragTo(World({2, 2}, {0.1f, 0.2f}));
    DragTo(World({2, 2}, {0.1f, 0.5f}));
    DragTo(World({2, 2}, {0.9f, 0.5f}));
    Release(World({2, 2}, {0.9f, 0.5f}));
    EXPECT_EQ(gestures_, (Calls{"start (2, 2)", "swipe (2, 2) UP"}));
}

TEST_F(TouchesDetectorTest, ASecondTapOnTheCellWithinTheWindowIsADoubleTap) {
    struct Case {
        double gap;
        Calls gestures;
    };
    const Case cases[] = {
        {0.9, {"tap (3, 3)", "double tap (3, 3)"}},
        {1.0, {"tap (3, 3)", "tap (3, 3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        gestures_.clear();
        Frames(1, 2.0);  // away from the last case's taps
        TapAt({3, 3});
        Frames(1, c.gap);
        TapAt({3, 3});
        std::erase_if(gestures_, [](const std::string& g) { return g.starts_with("start"); });
        EXPECT_EQ(gestures_, c.gestures);
    }
}

// A tap next to the selected cell swipes from it towards the tap; two cells
// away or diagonally next to it, a tap moves the selection.
TEST_F(TouchesDetectorTest, ATapNextToTheSelectionSwipesTowardsIt) {
    TapAt({1, 1});
    TapAt({2, 1});
    TapAt({1, 1});
    TapAt({2, 2});
    TapAt({2, 4});
    std::erase_if(gestures_, [](const std::string& g) { return g.starts_with("start"); });
    EXPECT_EQ(gestures_, (Calls{"tap (1, 1)", "swipe (1, 1) RIGHT", "tap (1, 1)", "tap (2, 2)", "tap (2, 4)"}));
    EXPECT_EQ(touches_.SelectedPos(), (PositionInfo{2, 4}));
}

// The tutorial's forced swap is the only one a neighbour tap may make.
TEST_F(TouchesDetectorTest, ANeighbourTapPassesTheTutorialAsASwipe) {
    tutorial_.hint = PositionInfo{2, 2};
    tutorial_.direction = "up";
    TapAt({2, 3});
    TapAt({2, 2});  // from (2, 3) down: the forced swap from its other side
    TapAt({1, 1});
    TapAt({1, 2});  // from (1, 1) up: refused
    std::erase_if(gestures_, [](const std::string& g) { return g.starts_with("start"); });
    EXPECT_EQ(gestures_, (Calls{"tap (2, 3)", "swipe (2, 3) DOWN", "tap (1, 1)"}));
}

// With a booster armed every tap is the booster's, even next to the selection.
TEST_F(TouchesDetectorTest, AnArmedBoosterTakesATapNextToTheSelection) {
    TapAt({1, 1});
    moves_.boosterArmed = true;
    TapAt({2, 1});
    EXPECT_EQ(moves_.calls, (Calls{"booster (2, 1)"}));
}

TEST_F(TouchesDetectorTest, OnePointerIsFollowedAtATime) {
    Press(World({1, 1}), 0);
    Press(World({3, 3}), 1);
    Release(World({3, 3}), 1);
    Release(World({1, 1}), 0);
    EXPECT_EQ(gestures_, (Calls{"start (1, 1)", "tap (1, 1)"}));
}

// A touch that ends without a click it could handle (released off the
// board, or while input was locked) lets the next touch in.
TEST_F(TouchesDetectorTest, ATouchReleasedUnheardDoesNotHoldTheBoard) {
    Press(World({1, 1}), 0);
    Release(World({1, 1}, {0.2f, 0}), 0, false);
    Press(World({2, 2}), 1);
    moves_.locked = true;
    Release(World({2, 2}), 1);
    Press(World({3, 3}), 2);  // locked: ignored
    moves_.locked = false;
    Release(World({3, 3}), 2);
    TapAt({4, 4});
    EXPECT_EQ(gestures_, (Calls{"start (1, 1)", "start (2, 2)", "start (4, 4)", "tap (4, 4)"}));
}

// The board object moves with the framing; touches follow it.
TEST_F(TouchesDetectorTest, PressPointsAreTakenToTheMovedBoard) {
    boardObject_->SetPosition({0.7f, 0, 0});
    Press(World({2, 2}));
    EXPECT_EQ(gestures_, (Calls{"start (1, 2)"}));
}

}  // namespace
