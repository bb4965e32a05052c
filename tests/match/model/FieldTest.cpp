/*
 * Builds fields from level definitions written in code and checks what the constructor derives
 * from them: spawns, exits, the order of falling and the part that is current. Small helpers make
 * the frame and its cells, and cell indices are turned back into positions so that the
 * expectations do not depend on how cells are numbered. Faulty definitions are expected to stop
 * the build with an exception, whereas some harmless surplus is dropped. Switching the sublevel
 * changes the current lists of an existing field.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "match/model/DirectionExtensions.h"
#include "match/model/Field.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::CellInfo;
using Velmoran::State::LevelFieldInfo;
using Velmoran::State::SublevelInfo;
using Velmoran::State::Common::PositionInfo;

class FieldTest : public Testing::EngineTest {};

// The name "f" turns up again in the expected error messages. The frame has no cells yet, so each
// position is a hole until a test adds one.
LevelFieldInfo Frame(int cols, int rows) {
    LevelFieldInfo info("f");
    info.Cols = cols;
    info.Rows = rows;
    return info;
}

CellInfo At(int col, int row, Direction gravity = Direction::DOWN) {
    CellInfo cell;
    cell.Pos = {col, row};
    cell.Gravity = gravity;
    return cell;
}

// Keeps the order of the indices, because several tests compare the order and not just the set.
std::vector<PositionInfo> Positions(const Field& field, std::span<const int> cells) {
    std::vector<PositionInfo> result;
    for (int cell : cells) result.push_back(field.Cell(cell).Pos);
    return result;
}

TEST_F(FieldTest, DirectionsTurnCounterClockwiseAndGiveTheirOffsets) {
    using namespace DirectionExtensions;
    EXPECT_EQ(Next(Direction::DOWN), Direction::RIGHT);
    EXPECT_EQ(Next(Direction::RIGHT), Direction::UP);
    EXPECT_EQ(Reverse(Direction::UP), Direction::DOWN);
    EXPECT_EQ(GetOffset(Direction::LEFT), (Offset{-1, 0}));
    EXPECT_EQ(GetAngle(Direction::DOWN), 270.0f);
    // 7 is no direction, and the lookup has to throw instead of returning some offset.
    EXPECT_THROW(GetOffset(static_cast<Direction>(7)), std::invalid_argument);
}

TEST_F(FieldTest, BrokenDefinitionsStopTheBuildWithTheirMessage) {
    struct Case {
        const char* name;
        std::vector<CellInfo> cells;
        std::vector<PositionInfo> spawns;
        const char* message;
    };
    // Columns run from 0 to Cols - 1, so in the 2x2 frame column 2 is the first one outside. The
    // spawn at (1, 1) is inside the frame, but no cell was defined there.
    const Case cases[] = {
        {"repeated cell", {At(0, 0), At(0, 0)}, {}, "Field 'f' - duplicated or out-bounds cell found PositionInfo (0, 0)"},
        {"cell at column Cols", {At(2, 0)}, {}, "Field 'f' - duplicated or out-bounds cell found PositionInfo (2, 0)"},
        {"spawn on a hole", {At(0, 0)}, {{1, 1}}, "Can't found target cell for spawn at PositionInfo (1, 1)"},
        {"a frame wider and higher than a match can hold", {}, {}, "Field 'f' - frame 40x30 is larger than a board can be"},
    };
    for (const Case& c : cases) {
        LevelFieldInfo info = Frame(2, 2);
        // An empty cell list marks the oversized case, the only one that needs another frame.
        if (c.cells.empty()) info = Frame(40, 30);
        info.Cells = c.cells;
        info.Spawns = c.spawns;
        try {
            Field field(info, {});
            // Gets here only when the constructor accepts the definition; any exception of another
            // type fails the test as well.
            ADD_FAILURE() << c.name << ": built";
        } catch (const FieldBuildError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.name;
        }
    }
}

TEST_F(FieldTest, ARepeatedSpawnKeepsTheFirst) {
    LevelFieldInfo info = Frame(1, 2);
    info.Cells = {At(0, 0), At(0, 1)};
    info.Spawns = {{0, 1}, {0, 1}};
    Field field(info, {});
    EXPECT_EQ(field.AllSpawnPositions().size(), 1u);
}

// Rule exits: no cell straight or diagonally ahead; a portal cell is one only when listed.
TEST_F(FieldTest, ExitsAreCellsWithNothingAheadOrListedOnes) {
    LevelFieldInfo info = Frame(3, 2);
    info.Cells = {At(0, 0), At(1, 1), At(2, 0), At(0, 1), At(2, 1)};
    info.Cells[0].Portal = PositionInfo{0, 5};  // leads nowhere
    // The hole (1, 0) in this list is skipped silently, unlike a spawn on a hole, which stops the
    // build. The result has the exit found by rule first and then the listed ones in the order
    // given here.
    info.Destinations = {{1, 1}, {0, 0}, {1, 0}};
    Field field(info, {});
    // (2, 0) by rule; (1, 1) has (0, 0) and (2, 0) diagonally below, so only
    // by the list; the portal cell by the list; (1, 0) is a hole.
    EXPECT_EQ(Positions(field, field.AllDestinationCells()),
              (std::vector<PositionInfo>{{2, 0}, {1, 1}, {0, 0}}));
}

TEST_F(FieldTest, SublevelsMakeOnlyTheirCellsSpawnsAndExitsCurrent) {
    LevelFieldInfo info = Frame(2, 4);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) info.Cells.push_back(At(col, row));
    // Two spawns at the top of the upper room and one at the top of the lower room, so each room
    // has its own.
    info.Spawns = {{0, 3}, {1, 3}, {0, 1}};
    // The upper room comes first and is current as soon as the field is built, without a call to
    // ConfigureSublevel.
    const std::vector<SublevelInfo> sublevels{Testing::Sublevel(0, 2, 2, 2), Testing::Sublevel(0, 0, 2, 2)};
    Field field(info, sublevels);

    EXPECT_EQ(field.CurrentRect(), (IntRect{0, 2, 2, 2}));
    EXPECT_FALSE(field.IsLastSublevel());
    EXPECT_EQ(field.CurCellsPositions().size(), 4u);
    EXPECT_EQ(std::vector<PositionInfo>(field.CurSpawnPositions().begin(), field.CurSpawnPositions().end()),
              (std::vector<PositionInfo>{{0, 3}, {1, 3}}));
    EXPECT_TRUE(field.CurDestinationCells().empty());  // the exits are the bottom room's

    field.ConfigureSublevel(1);
    EXPECT_TRUE(field.IsLastSublevel());
    EXPECT_EQ(Positions(field, field.CurDestinationCells()), (std::vector<PositionInfo>{{0, 0}, {1, 0}}));
    // With two sublevels the valid indices are 0 and 1.
    EXPECT_THROW(field.ConfigureSublevel(2), FieldBuildError);
}

TEST_F(FieldTest, WithoutSublevelsTheWholeFrameIsCurrent) {
    LevelFieldInfo info = Frame(2, 1);
    info.Cells = {At(0, 0), At(1, 0)};
    Field field(info, {});
    // An empty sublevel list acts as one sublevel that is also the last, so callers need no
    // special case for it.
    EXPECT_EQ(field.CurrentRect(), (IntRect{0, 0, 2, 1}));
    EXPECT_TRUE(field.IsLastSublevel());
    EXPECT_EQ(field.CurWayCells().size(), 2u);
}

// A portal column: the fall order follows the portal to its exit cell at
// once and adds no diagonal positions for the portal cell.
TEST_F(FieldTest, FallOrderIsBreadthFirstAndFollowsPortals) {
    Testing::TestBoard test({.shape = {"...", "###", "...", "..."},
                             .spawns = {{1, 3}},
                             .portals = {{{0, 3}, {0, 1}}, {{1, 3}, {1, 1}}, {{2, 3}, {2, 1}}}});
    const Field& field = test.board().GetField();
    // From the spawn (1, 3) the portal leads to (1, 1), then come the cell straight below and the
    // diagonals, right before left. The four cells that this walk does not reach are added at the
    // end, upper row first, so that the order still covers the whole field.
    EXPECT_EQ(Positions(field, field.CurFallOrder()),
              (std::vector<PositionInfo>{{1, 3}, {1, 1}, {1, 0}, {2, 0}, {0, 0}, {0, 3}, {2, 3}, {0, 1}, {2, 1}}));
}

TEST_F(FieldTest, CoordinatesRoundTripAndCentreOnTheBoard) {
    LevelFieldInfo nine = Frame(9, 9), eight = Frame(8, 8);
    nine.Cells = {At(4, 4)};
    eight.Cells = {At(4, 4)};
    const Field a(nine, {}), b(eight, {});
    // With 9 columns and rows, cell (4, 4) is the middle one and lies exactly on the given centre.
    EXPECT_EQ(a.GetCellWorldPos({4, 4}, {1, 2}), (Engine::Vec2{1, 2}));
    // With 8 the centre falls between cells 3 and 4, at 3.5. Cell 4 is half a cell further on, and
    // 0.5 x 0.7 gives 0.35.
    const Engine::Vec2 half = b.GetCellWorldPos({4, 4});
    EXPECT_FLOAT_EQ(half.x, 0.35f);
    EXPECT_FLOAT_EQ(half.y, 0.35f);
    // The last two positions are outside the 8x8 frame: the conversion neither clamps nor rejects
    // them, and negative columns survive too. Both directions must be given the same centre.
    for (const PositionInfo p : {PositionInfo{0, 0}, PositionInfo{8, 3}, PositionInfo{-3, 12}})
        EXPECT_EQ(b.GetCellColRow(b.GetCellWorldPos(p, {5, -1}), {5, -1}), p);
}

}  // namespace
