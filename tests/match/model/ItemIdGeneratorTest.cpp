/*
 * Draws item ids from small spawn tables and checks the rules that steer the draw: weights, luck,
 * runs of one id, count limits and the fallback. Most tests draw through Pick and then read the
 * weights that the generator kept from its last draw, which makes the rules visible without
 * depending on the random result. Drawn ids are not placed on the board, so repeated draws see the
 * same items. What carries over between draws is the generator's own memory and, where a test
 * passes it along, the count vector.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "match/model/ItemIdGenerator.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::Grid;
using Testing::TestBoard;
using Velmoran::State::ItemSpawnInfo;
using Velmoran::State::Common::PositionInfo;

class ItemIdGeneratorTest : public Testing::EngineTest {
protected:
    // A count of -1 sets no limit, so the defaults describe an item that can be drawn without end.
    static ItemSpawnInfo Spawn(const char* id, int total = -1, int oneTime = -1, float weight = 1.0f) {
        ItemSpawnInfo info;
        info.Id = id;
        info.Weight = weight;
        info.TotalCount = total;
        info.OneTimeCount = oneTime;
        return info;
    }
    static std::map<std::string, float> Weights(TestBoard& test) {
        std::map<std::string, float> weights;
        // An id that was no candidate in the last draw is absent from the map, which is not the
        // same as a weight of 0.
        for (const auto& [id, weight] : test.ids().LastWeights()) weights[test.kinds().Name(id)] = weight;
        return weights;
    }
    static IdIndex Pick(TestBoard& test, PositionInfo pos, bool excludeLimited = false) {
        // Counted afresh for each draw, so earlier picks have no effect through the counts.
        std::vector<int> counts;
        test.board().CalcCurrentItemsAndAnomaliesCount(counts);
        return test.ids().SpawnItemId(pos, counts, excludeLimited);
    }
};

TEST_F(ItemIdGeneratorTest, NonMatchItemsTakeTheirShareOfTheMatchWeights) {
    TestBoard test({.shape = {"...", "...", "..."}, .spawnIds = {"A", "B", "N"}});
    Pick(test, {1, 2});
    const auto weights = Weights(test);
    EXPECT_FLOAT_EQ(weights.at("A"), 1.0f);
    EXPECT_FLOAT_EQ(weights.at("B"), 1.0f);
    EXPECT_NEAR(weights.at("N"), 0.889f, 0.001f);
}

TEST_F(ItemIdGeneratorTest, LuckFavoursItemsThatWouldTouchTheirLikes) {
    TestBoard test({.shape = {"....", "....", "....", "AA.."}, .spawnIds = {"A", "B"}});
    test.ids().CurLuckyFactor = 0.25f;
    Pick(test, {2, 3});  // lands at (2, 0), beside A and A
    // The luck of 0.25 is added to A alone: 1 + 0.25 = 1.25. B would touch none of its kind and
    // keeps 1.
    EXPECT_FLOAT_EQ(Weights(test).at("A"), 1.25f);
    EXPECT_FLOAT_EQ(Weights(test).at("B"), 1.0f);
}

TEST_F(ItemIdGeneratorTest, FiveOfOneIdInARowAtOnePlaceStopItUntilTheNextRefill) {
    Velmoran::State::StartupItemsInfo layout;
    // The queue dictates the first five draws at this place, so the run of A does not hang on
    // chance.
    for (int i = 0; i < 5; ++i) layout.Spawn.push_back({{0, 0}, "A"});
    TestBoard test({.shape = {"."}, .spawnIds = {"A", "B"}, .layout = layout});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Pick(test, {0, 0}), test.Id("A"));
    // The result is of no interest here; the draw is made to refresh the weights, in which A now
    // has 0.
    Pick(test, {0, 0});
    EXPECT_FLOAT_EQ(Weights(test).at("A"), 0.0f);
    // Stands for the start of the next refill, which ends the memory of the run.
    test.ids().AdjustDifficulty(0, 0.0f, 0);
    Pick(test, {0, 0});
    EXPECT_GT(Weights(test).at("A"), 0.0f);
}

TEST_F(ItemIdGeneratorTest, OneTimeAndTotalCountsForceAndStopAnId) {
    TestBoard test({.shape = {"..", ".."}, .spawnTable = {Spawn("A"), Spawn("B", -1, 2), Spawn("C", 3)}});
    std::vector<int> counts(test.kinds().Count(), 0);
    counts[static_cast<std::size_t>(test.Id("B"))] = 1;
    // B is at 1 of 2, so it is forced whatever the weights are. The draw also raises the count in
    // the caller's vector, and the loop below relies on that to keep B out.
    EXPECT_EQ(test.ids().SpawnItemId({0, 1}, counts, false), test.Id("B"));  // forced while under its count
    EXPECT_EQ(counts[static_cast<std::size_t>(test.Id("B"))], 2);
    int cs = 0;
    for (int i = 0; i < 40; ++i) {
        const IdIndex id = test.ids().SpawnItemId({0, 1}, counts, false);
        EXPECT_NE(id, test.Id("B"));  // at its one-time count now
        cs += id == test.Id("C");
    }
    // C stops at its total of 3, however many draws follow; the other 37 yield A.
    EXPECT_EQ(cs, 3);
}

// An id without weight is limited: it stays among the weighed candidates
// only while limited ids are allowed.
TEST_F(ItemIdGeneratorTest, AnIdWithoutWeightIsWeighedOnlyWhileLimitedIdsAreAllowed) {
    TestBoard test({.shape = {"."}, .spawnTable = {Spawn("A"), Spawn("B", -1, -1, 0.0f)}});
    for (const bool excludeLimited : {false, true}) {
        EXPECT_EQ(Pick(test, {0, 0}, excludeLimited), test.Id("A"));
        // B is not drawn in either round, so only its presence among the weights tells the two
        // settings apart.
        EXPECT_EQ(Weights(test).count("B"), excludeLimited ? 0u : 1u) << excludeLimited;
    }
}

// The last resort of a draw that yields nothing still keeps every hard rule.
TEST_F(ItemIdGeneratorTest, TheFallBackNeverBreaksCountsOrLimits) {
    TestBoard capped({.shape = {"."}, .spawnTable = {Spawn("A", 1), Spawn("B")}});
    std::vector<int> counts(capped.kinds().Count(), 0);
    // The predicate excludes B, which leaves A, and this one draw uses up A's total of 1.
    EXPECT_EQ(capped.ids().StartupItemId({0, 0}, counts, [&](IdIndex id) { return id == capped.Id("B"); }),
              capped.Id("A"));
    const auto everything = [](IdIndex) { return true; };
    for (int i = 0; i < 20; ++i)  // A is used up; only the soft exclusion of B is relaxed
        EXPECT_EQ(capped.ids().StartupItemId({0, 0}, counts, everything), capped.Id("B"));

    TestBoard limited({.shape = {"."}, .spawnTable = {Spawn("A", 5)}});
    // A has a total count, which makes it limited even with a weight. With limited ids excluded
    // nothing is left, and the draw returns NoId instead of bending the rule.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Pick(limited, {0, 0}, true), NoId);
}

TEST_F(ItemIdGeneratorTest, TheLuckyFactorFollowsTheCurveAndThePowerupsOnTheBoard) {
    Velmoran::State::DifficultyCurveInfo curve("flat");
    // The same value at both ends makes the curve 0.3 throughout, so only goals and powerups vary
    // the result.
    curve.Points = {{0.0f, 0.3f}, {1.0f, 0.3f}};
    TestBoard test({.shape = {"."}});
    // A second generator on the same board, because the curve is passed at construction. It takes
    // the address of curve, which therefore has to outlive it.
    ItemIdGenerator ids(test.board(), &curve);
    struct Case {
        float goals;
        int powerups;
        float luck;
    };
    // Luck falls as powerups gather on the board, from 0.25 with none to -0.25 with five, and
    // reaches -1 once all goals are complete.
    for (const Case c : {Case{0.2f, 0, 0.25f}, Case{0.2f, 2, 0.1f}, Case{0.2f, 5, -0.25f}, Case{1.0f, 0, -1.0f}}) {
        ids.AdjustDifficulty(10, c.goals, c.powerups);
        EXPECT_NEAR(ids.CurLuckyFactor, c.luck, 1e-6f) << c.goals << " " << c.powerups;
    }
    EXPECT_FLOAT_EQ(ids.CurMovesProgress, 0.5f);
}

TEST_F(ItemIdGeneratorTest, StartupBoostersGiveTheirPowerupsInOrder) {
    std::vector<PowerupKind> kinds;
    ItemIdGenerator::GetPowerupKindsForBoosters(
        {Velmoran::State::BoosterName::STARTUP_BOMB, Velmoran::State::BoosterName::STARTUP_SUPER_ROCKET,
         Velmoran::State::BoosterName::STARTUP_LAMP},
        kinds);
    // The super rocket booster yields a bomb as well, hence two bombs before the lamp.
    EXPECT_EQ(kinds, (std::vector<PowerupKind>{PowerupKind::BOMB, PowerupKind::BOMB, PowerupKind::LAMP}));
}

TEST_F(ItemIdGeneratorTest, ARepeatedSpawnEntryStopsTheLevel) {
    // The board is constructed inside the macro because the exception comes from its constructor.
    EXPECT_THROW(TestBoard({.shape = {"."}, .spawnTable = {Spawn("A"), Spawn("A")}}), std::runtime_error);
}

}  // namespace
