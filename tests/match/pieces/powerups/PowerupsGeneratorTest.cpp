#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/model/ItemIdGenerator.h"
#include "match/model/MovesCounter.h"
#include "match/pieces/powerups/PowerupsGenerator.h"
#include "match/rules/powerups/PowerupShape.h"
#include "tests/match/pieces/WinStreakStandIn.h"
#include "tests/support/match/PowerupBoard.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

// The cells of a shape written as text, top row first, x for a cell.
std::vector<PositionInfo> Shape(const Grid& rows) {
    std::vector<PositionInfo> cells;
    // Text rows run downwards but board rows count up from the bottom, so the row is flipped: in a
    // shape of two rows, an x in the second row gets row 0.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int col = 0; col < static_cast<int>(rows[r].size()); ++col)
            if (rows[r][col] == 'x') cells.push_back({col, static_cast<int>(rows.size()) - 1 - r});
    return cells;
}

TEST(PowerupShapeTest, EveryShapeGivesItsKind) {
    struct Case {
        Grid shape;
        std::optional<PowerupKind> kind;
    };
    // The results follow the width and height of the shape. A line of five gives a lamp even when
    // a T hangs from it; otherwise three or more both ways gives a bomb, four one way a rocket,
    // and a block at least two by two a bat. So 4 x 2 is a rocket but 4 x 3 a bomb, and three in a
    // line give nothing.
    const Case cases[] = {
        {{"xxx"}, std::nullopt},
        {{"xxxx"}, PowerupKind::ROCKET_V},  // a line across makes the rocket that clears a column
        {{"x", "x", "x", "x"}, PowerupKind::ROCKET_H},
        {{"xx", "xx"}, PowerupKind::BAT},
        {{"xxx", "xx."}, PowerupKind::BAT},
        {{"x.", "xx", "xx"}, PowerupKind::BAT},
        {{"xxx", ".x.", ".x."}, PowerupKind::BOMB},  // T
        {{"x..", "x..", "xxx"}, PowerupKind::BOMB},  // L
        {{".x.", "xxx", ".x."}, PowerupKind::BOMB},  // plus
        {{"xxxx", "x..."}, PowerupKind::ROCKET_V},   // 4 x 2
        {{"xx", "x.", "x.", "x."}, PowerupKind::ROCKET_H},
        {{"xxxx", "x...", "x..."}, PowerupKind::BOMB},  // 4 x 3
        {{"xxx", "x..", "x..", "x.."}, PowerupKind::BOMB},
        {{"xxxx", "x...", "x...", "x..."}, PowerupKind::BOMB},
        {{"xxxxx"}, PowerupKind::LAMP},
        {{"x", "x", "x", "x", "x"}, PowerupKind::LAMP},
        {{"xxxxx", "..x..", "..x.."}, PowerupKind::LAMP},
    };
    for (const Case& c : cases) EXPECT_EQ(PowerupKindOfShape(Shape(c.shape)), c.kind) << c.shape.front();
}

class PowerupsGeneratorTest : public EngineTest {
protected:
    struct Level {
        explicit Level(const Grid& grid, unsigned seed = 7) : b(grid, {}, seed), ids(b.board(), nullptr),
              dial(winStreak), generator(b.board(), ids, dial) {
            b.blockers().level().Settings.ActivePowerUps = true;  // the definitions' default
            generator.Init();
        }
        Grid Text() { return b.blockers().Text(); }
        // Members are built in this order, and the later ones take references to the earlier: the
        // dial needs winStreak, and the generator needs the board, ids and dial. Tests may change
        // winStreak afterwards and the dial sees it.
        PowerupBoard b;
        ItemIdGenerator ids;
        WinStreakStandIn winStreak;
        WinStreakDial dial;
        PowerupsGenerator generator;
    };
    static int Count(const PowerupMap& map, PowerupKind kind) {
        return static_cast<int>(std::count_if(map.begin(), map.end(), [kind](const auto& e) { return e.second == kind; }));
    }
};

TEST_F(PowerupsGeneratorTest, AMatchPutsItsPowerupOnTheTargetCellAndReplacesTheItem) {
    Level l({"A  B  C  D",
             "A  A  A  A"});
    EXPECT_TRUE(l.generator.TryCreatePowerup(Shape({"....", "xxxx"}), l.b.Cell(2, 0)));
    EXPECT_FALSE(l.generator.TryCreatePowerup(Shape({"....", "xxx."}), l.b.Cell(0, 1)));
    // Only the target cell changes. Clearing the other matched items is not the generator's work,
    // so the three A's beside the rocket remain.
    EXPECT_EQ(l.Text(), Normalized({"A B C D", "A A v A"}));
    // Seven old items and the new rocket make 8; a count of 9 would mean the replaced item had
    // leaked.
    EXPECT_EQ(l.b.board().Items().AliveCount(), 8u);  // the A under the rocket is gone
}

TEST_F(PowerupsGeneratorTest, WithPowerupsOffNoMatchMakesOneAndNoFinalOrWinStreakPowerupIsPlaced) {
    Level l({"A  B  C  D",
             "A  A  A  A"});
    l.b.blockers().level().Settings.ActivePowerUps = false;
    l.generator.Init();  // the level's switch is read here
    EXPECT_FALSE(l.generator.TryCreatePowerup(Shape({"....", "xxxx"}), l.b.Cell(2, 0)));
    EXPECT_TRUE(l.generator.CalcFinalPowerups(5).empty());
    // The switch stops these even though a tier with a valid reward is passed in directly.
    const PowerupMap streak = l.generator.TakeWinStreakPowerups({3, {"BOMB"}});
    EXPECT_TRUE(streak.empty());
    // Bonus powerups still are placed.
    EXPECT_EQ(l.generator.CellsForBonusPowerups(2).size(), 2u);
}

TEST_F(PowerupsGeneratorTest, BonusCellsAreQualifyingCellsAndTooFewPlaceFewer) {
    // Powerups go only on plain colour items that may take an inserted item.
    Level l({"A  b  .X",
             "BC .  C"});
    l.generator.CellsForBonusPowerups(0);
    const std::vector<int> cells = l.generator.CellsForBonusPowerups(4);
    // Just the A at the top left and the C at the bottom right qualify, so asking for four gives
    // two cells and no failure.
    ASSERT_EQ(cells.size(), 2u);
    std::vector<PositionInfo> placed;
    for (int cell : cells) placed.push_back(l.b.board().GetField().Cell(cell).Pos);
    EXPECT_EQ(l.b.Marked(placed), (Grid{"x..", "..x"}));
}

TEST_F(PowerupsGeneratorTest, FinalPowerupsOnePerMoveLeftAreBombsOrRockets) {
    // 81 plain items leave more than enough cells for 60 powerups, so the size of the map depends
    // on the moves alone.
    const Grid nine(9, "A  B  C  D  E  A  B  C  D");
    Level l(nine);
    EXPECT_TRUE(l.generator.CalcFinalPowerups(0).empty());
    // An unlimited counter has no moves left to turn into powerups, so it is treated like 0.
    EXPECT_TRUE(l.generator.CalcFinalPowerups(MovesCounter::Unlimited).empty());
    const PowerupMap map = l.generator.CalcFinalPowerups(60);
    ASSERT_EQ(map.size(), 60u);
    EXPECT_EQ(Count(map, PowerupKind::BOMB) + Count(map, PowerupKind::ROCKET_H) + Count(map, PowerupKind::ROCKET_V),
              60);
    // Bombs are compared with one rocket direction, not with both together.
    EXPECT_GT(Count(map, PowerupKind::BOMB), Count(map, PowerupKind::ROCKET_H));
}

// With fewer qualifying cells than moves left, the moves the placed powerups
// take still bring the counter to 0.
TEST_F(PowerupsGeneratorTest, FinalPlacementsBringTheCounterToZeroWithTooFewCells) {
    Level l({"A  B  .X"});
    const PowerupMap map = l.generator.CalcFinalPowerups(5);
    ASSERT_EQ(map.size(), 2u);
    MovesCounter counter(5);
    // Each powerup takes a share given by its index, the number placed and the moves left. Here
    // two shares must add up to 5; with 3 powerups for 3 moves, every share is 1.
    for (int i = 0; i < static_cast<int>(map.size()); ++i)
        counter.Dec(PowerupsGenerator::FinalPowerupMoves(i, static_cast<int>(map.size()), 5), false);
    EXPECT_EQ(counter.Value(), 0);
    EXPECT_EQ(PowerupsGenerator::FinalPowerupMoves(0, 3, 3), 1);
    EXPECT_EQ(PowerupsGenerator::FinalPowerupMoves(2, 3, 3), 1);
}

TEST_F(PowerupsGeneratorTest, RewardTextsNamePowerupsInAnyCase) {
    Level l({"A"});
    const std::vector<std::string> rewards = {"rocket", "Lamp", "BAT", "coins", "invalid", "ROCKET_V"};
    const std::vector<PowerupKind> kinds = l.generator.SelectPowerupKinds(rewards);
    // Texts that name no powerup are skipped and the rest keep their order, so six texts give four
    // kinds and the last one, ROCKET_V, ends up at index 3. A plain "rocket" may become either
    // direction.
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_TRUE(kinds[0] == PowerupKind::ROCKET_H || kinds[0] == PowerupKind::ROCKET_V);
    EXPECT_EQ(kinds[1], PowerupKind::LAMP);
    EXPECT_EQ(kinds[2], PowerupKind::BAT);
    EXPECT_EQ(kinds[3], PowerupKind::ROCKET_V);
}

TEST_F(PowerupsGeneratorTest, AFullDialPaysTheTierAndEmpties) {
    Level l({"A  B  C",
             "B  C  A"});
    l.winStreak.Active = true;
    l.winStreak.Tier = 2;
    l.winStreak.Tiers = {{5, {"BAT"}}, {10, {"BOMB", "LAMP"}}};
    // Tier 2 is the second entry and needs 10 degrees, so 9 is one activation short.
    l.winStreak.Progress = 9;
    l.dial.PostStart();
    EXPECT_FALSE(l.generator.HasWinStreakPowerups());
    EXPECT_EQ(l.dial.OnPowerupActivated(), 10);
    EXPECT_EQ(l.dial.OnPowerupActivated(), std::nullopt);  // full: no spark
    ASSERT_TRUE(l.generator.HasWinStreakPowerups());
    const PowerupMap map = l.generator.TakeWinStreakPowerups(l.winStreak.GetCurTierInfo());
    // Taking the powerups is what empties the dial, before any of them is placed.
    EXPECT_EQ(l.winStreak.Progress, 0);
    ASSERT_EQ(map.size(), 2u);
    // The map keeps the order of the tier's rewards.
    EXPECT_EQ(map[0].second, PowerupKind::BOMB);
    EXPECT_EQ(map[1].second, PowerupKind::LAMP);
}

}  // namespace
}  // namespace Testing
