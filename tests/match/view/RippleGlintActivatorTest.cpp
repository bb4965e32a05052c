#include "match/view/RippleGlintActivator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "events/EventManager.h"
#include "match/flow/signals/GlintsController.h"
#include "platform/GameObject.h"
#include "tests/match/model/FakeBlockers.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::Grid;
using Testing::TestBoard;

// Legs of the default bob: 0.5 s over three out-and-back swings.
constexpr double kLeg = 0.5 / 6;

// A 3 x 2 board whose cells fall every way; the item at the top middle is
// held by its cell's blocker. Each item has a picture at its cell carrying
// a ripple glint, registered with a glints controller.
class RippleGlintActivatorTest : public Testing::EngineTest {
protected:
    RippleGlintActivatorTest() {
        auto blockers = std::make_unique<Testing::FakeBlockers>();
        blockers->holding = {{1, 1}};
        test.board().SetBlockers(std::move(blockers));
        glints.Init(1.0f);
        const Field& field = test.board().GetField();
        for (int cell = 0; cell < field.CellCount(); ++cell) {
            const WayCell& way = field.Cell(cell);
            auto& object = *Engine::GameObject::Create("Item " + std::to_string(cell));
            const Engine::Vec2 at = field.GetCellWorldPos(way.Pos);
            object.SetLocalPosition({at.x, at.y, 0});
            object.AddComponent<RippleGlintActivator>().Configure(test.board(), way.CurrentItem);
            pictures.push_back(&object);
        }
    }

    // Where each picture stands against its cell, as the board's grid:
    // the way it is off (v ^ < >), or . at rest.
    Grid Offsets() {
        const Field& field = test.board().GetField();
        Grid grid(2, std::string(3, '?'));
        for (int cell = 0; cell < field.CellCount(); ++cell) {
            const Engine::Vec2 at = field.GetCellWorldPos(field.Cell(cell).Pos);
            const Engine::Vec3 now = pictures[static_cast<std::size_t>(cell)]->LocalPosition();
            const float dx = now.x - at.x, dy = now.y - at.y;
            const PositionInfo pos = field.Cell(cell).Pos;
            char& mark = grid[static_cast<std::size_t>(1 - pos.Row)][static_cast<std::size_t>(pos.Col)];
            if (std::hypot(dx, dy) < 1e-4f) mark = '.';
            else if (std::abs(dx) > std::abs(dy)) mark = dx > 0 ? '>' : '<';
            else mark = dy > 0 ? '^' : 'v';
            EXPECT_LE(std::hypot(dx, dy), 0.1f + 1e-4f) << "never further than the amplitude";
        }
        return grid;
    }

    using PositionInfo = Velmoran::State::Common::PositionInfo;
    TestBoard test{{.shape = {"ABC", "DEA"}, .gravity = {"<v>", "^<v"}, .noSpawns = true}};
    GlintsController glints{[] { return false; }};
    std::vector<Engine::Ref<Engine::GameObject>> pictures;
};

// Every item that can fall bobs along its own gravity at once: out in the
// first twelfth of a second, back in the next, three times, and rests
// where it began after half a second; the held item never moves.
TEST_F(RippleGlintActivatorTest, EveryFreeItemBobsAlongItsFallThreeTimesInHalfASecond) {
    glints.Update(1.0f);
    const Grid out{"<.>", "^<v"};
    const Grid rest{"...", "..."};
    for (int swing = 0; swing < 3; ++swing) {
        Frames(1, kLeg);
        EXPECT_EQ(Offsets(), out) << "swing " << swing;
        Frames(1, kLeg);
        EXPECT_EQ(Offsets(), rest) << "swing " << swing;
    }
    Frames(6, kLeg);
    EXPECT_EQ(Offsets(), rest);
}

// A move's start, or a second glint, puts a bobbing item back where it
// rests first; an item no longer on the board does not bob.
TEST_F(RippleGlintActivatorTest, AMoveStartOrANewGlintPutsTheItemBackAndAGoneItemStaysStill) {
    glints.Update(1.0f);
    Frames(1, kLeg);
    ASSERT_EQ(Offsets(), (Grid{"<.>", "^<v"}));
    Quenzal::Events::EventManager::Fire(Tovask::Events::Start_Move{});
    EXPECT_EQ(Offsets(), (Grid{"...", "..."}));

    test.board().GetField().Cell(test.Cell(0, 0)).TakeItem();
    glints.Update(1.0f);
    Frames(1, kLeg);
    glints.Update(1.0f);  // again, mid-swing: from the resting place
    EXPECT_EQ(Offsets(), (Grid{"...", "..."}));
    Frames(1, kLeg);
    EXPECT_EQ(Offsets(), (Grid{"<.>", ".<v"}));
    Frames(1, kLeg);
    EXPECT_EQ(Offsets(), (Grid{"...", "..."}));
}

}  // namespace
