/*
 * Builds boards from the field definitions in the assets instead of from drawn grids. One test
 * fills each defined field and looks for ready matches; the other follows a single field through
 * its fall order, its destinations and the path of one item. The definitions are loaded by the
 * fixture and have to outlive the boards, which are given pointers to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/model/StartupFill.h"
#include "state/defs/DefsHolder.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

// The boards of the shipped definitions build and behave.
namespace {

using namespace Velmoran::Game::Match;
using Testing::Grid;
using Testing::TestBoard;
using Velmoran::State::Common::PositionInfo;

class ShippedFieldsTest : public Testing::EngineTest {
protected:
    // The test framework makes a new fixture for each test, so the assets are loaded again for
    // each one.
    ShippedFieldsTest() : defs_(Velmoran::State::DefsHolder::CreateFromAssets()) {}
    const Velmoran::State::LevelFieldInfo& Field(const char* id) const {
        const auto* field = defs_->Fields.Find(id);
        EXPECT_NE(field, nullptr) << id;
        return *field;
    }

    // Owns the definitions that Field() hands out by reference; the boards are local to the test
    // bodies and are gone before it.
    std::unique_ptr<Velmoran::State::DefsHolder> defs_;
};

// Turns cell indices into positions and keeps their order, which the fall order comparison relies
// on.
std::vector<PositionInfo> Positions(const Field& field, std::span<const int> cells) {
    std::vector<PositionInfo> result;
    for (int cell : cells) result.push_back(field.Cell(cell).Pos);
    return result;
}

TEST_F(ShippedFieldsTest, EveryShippedFieldBuildsAndFillsWithoutAReadyMatch) {
    for (const auto& [id, info] : defs_->Fields) {
        // The field comes from the definition, so no shape is given; info is a reference into
        // defs_, so its address stays valid.
        TestBoard test({.field = &info});
        InstantStartupFill(test.board(), test.ids());
        std::vector<MatchCells> matches;
        test.board().GetMatchedCells(matches);
        EXPECT_TRUE(matches.empty()) << id;
    }
}

// Breadth first from the spawns: the portal cell (1, 3) hands straight on to
// (1, 1), and the left-falling cells join column 2.
TEST_F(ShippedFieldsTest, APortalAndMixedGravityGiveTheirFallOrderAndPaths) {
    TestBoard test({.field = &Field("f_board_portal_mixed"), .spawnIds = {"A"}});
    const auto& field = test.board().GetField();
    EXPECT_EQ(Positions(field, field.CurFallOrder()),
              (std::vector<PositionInfo>{{0, 4}, {1, 4}, {4, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 2}, {0, 2},
                                         {1, 1}, {2, 2}, {2, 1}, {0, 1}, {1, 0}, {2, 0}, {0, 0}}));
    EXPECT_EQ(Positions(field, field.AllDestinationCells()),
              (std::vector<PositionInfo>{{0, 0}, {1, 0}, {2, 0}, {3, 2}}));

    test.board().GetGravity().SpawnAndApplyGravity(test.ids(), {});
    // With A as the only spawn id the picture does not depend on chance: all 15 cells of the fall
    // order are filled.
    EXPECT_EQ(test.Text(), (Grid{"AA###", "AAA##", "A#AAA", "AAA##", "AAA##"}));
    const FieldItem* bottom = test.board().TryGetItemAt({1, 0});
    ASSERT_NE(bottom, nullptr);
    // The path starts at (1, 5), one row above the top cell, and each step begins where the last
    // one ended. The portal step goes from row 3 to row 1 and so passes the hole at (1, 2).
    EXPECT_EQ(bottom->Path.Steps, (std::vector<PathStep>{{PathStepKind::Spawn, {1, 5}, {1, 4}},
                                                         {PathStepKind::Fall, {1, 4}, {1, 3}},
                                                         {PathStepKind::Portal, {1, 3}, {1, 1}},
                                                         {PathStepKind::Fall, {1, 1}, {1, 0}}}));
}

}  // namespace
