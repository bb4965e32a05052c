/*
 * Checks the curves that map progress in moves to a target progress in goals, and the scenarios
 * that choose among them by id. Curve() loads a single curve for the evaluation cases, while the
 * later tests load scenarios and the whole catalogue. The shape of a curve between, before and
 * after its points is fixed by worked numbers. Scenarios accept missing parts, but entries of the
 * catalogue must have ids.
 */
#include "state/defs/level/DifficultyAdjustmentInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "tests/state/defs/XmlText.h"

namespace {

using namespace Velmoran::State;
using Testing::LoadRecord;
using Testing::XmlText;

// The id comes from the constructor, and Load adds the points, so the snippets need no id of their
// own.
DifficultyCurveInfo Curve(const char* points) {
    XmlText xml(points);
    DifficultyCurveInfo curve("c");
    curve.Load(xml.node());
    return curve;
}

struct CurveCase {
    const char* points;
    float movesProgress;
    float target;
};

class CurveEvaluation : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluation, IsPiecewiseLinearThroughZeroAndFlatBeyond) {
    const CurveCase& c = GetParam();
    const auto target = Curve(c.points).Evaluate(c.movesProgress);
    // Stops the test when there is no value, because the next line dereferences the optional.
    ASSERT_TRUE(target.has_value());
    // The tolerance absorbs float rounding in the interpolation.
    EXPECT_NEAR(*target, c.target, 1e-6f);
}

constexpr const char* kTwoPoints =
    R"(<curve><point moves_progress="0.5" goals_progress="0.4"/><point moves_progress="1" goals_progress="1"/></curve>)";
constexpr const char* kOnePoint = R"(<curve><point moves_progress="0.5" goals_progress="0.8"/></curve>)";

// The curve starts at an implied (0, 0). With two points, 0.25 is halfway to 0.5 and gives half of
// 0.4, which is 0.2; 0.75 is halfway between the points and gives 0.4 + 0.5 * 0.6 = 0.7. Past the
// last point the value stays flat, so 1.2 gives 1.0, and with one point 0.9 gives 0.8.
INSTANTIATE_TEST_SUITE_P(Points, CurveEvaluation,
                         ::testing::Values(CurveCase{kTwoPoints, 0.25f, 0.2f}, CurveCase{kTwoPoints, 0.75f, 0.7f},
                                           CurveCase{kTwoPoints, 1.2f, 1.0f}, CurveCase{kTwoPoints, 0.0f, 0.0f},
                                           CurveCase{kOnePoint, 0.5f, 0.8f}, CurveCase{kOnePoint, 0.9f, 0.8f},
                                           CurveCase{kOnePoint, 0.25f, 0.4f}));

TEST(DifficultyTest, ACurveWithoutPointsGivesNoTarget) {
    // Without points the answer is no value, which callers can tell apart from a target of 0.
    EXPECT_FALSE(Curve("<curve/>").Evaluate(0.5f).has_value());
}

TEST(DifficultyTest, ScenarioFromNodeIsEmptyWithoutAnElement) {
    // A null node is what pugixml returns for a child that does not exist, so an absent element
    // can be passed straight in.
    const auto empty = DifficultyScenarioInfo::FromNode(pugi::xml_node());
    EXPECT_TRUE(empty.Id.empty());
    EXPECT_FLOAT_EQ(empty.Chance, 0.0f);
    EXPECT_TRUE(empty.DifficultyCurves.empty());

    XmlText xml(R"(<custom_difficulty_scenario id="mine" chance="0.3" chance_curve_id="assist">
        <curve attempt="3" curve_id="c3"/><curve curve_id="b"/><curve attempt="5"/></custom_difficulty_scenario>)");
    const auto scenario = DifficultyScenarioInfo::FromNode(xml.node());
    EXPECT_EQ(scenario.Id, "mine");
    EXPECT_EQ(scenario.ChanceCurveId, "assist");
    ASSERT_EQ(scenario.DifficultyCurves.size(), 3u);
    // A curve entry without an attempt gets -1 and keeps its place between the entries for
    // attempts 3 and 5.
    EXPECT_EQ(scenario.DifficultyCurves[1].Attempt, -1);
    EXPECT_TRUE(scenario.DifficultyCurves[2].CurveId.empty());
}

TEST(DifficultyTest, CatalogueIsKeyedByRequiredIds) {
    const auto adjustment = LoadRecord<DifficultyAdjustmentInfo>(R"(<difficulty_adjustment default_scenario_id="default">
        <curve id="gentle"><point moves_progress="1" goals_progress="1"/></curve>
        <scenario id="default"><curve curve_id="gentle"/></scenario></difficulty_adjustment>)");
    EXPECT_EQ(adjustment.DefaultScenarioId, "default");
    // Checked with ASSERT because the next line dereferences the pointer.
    ASSERT_NE(adjustment.Curves.Find("gentle"), nullptr);
    EXPECT_EQ(adjustment.Curves.Find("gentle")->Id, "gentle");
    // The scenario holds the curve's id, not the curve, so the curve has to be looked up in
    // Curves.
    EXPECT_EQ(adjustment.Scenarios.Find("default")->DifficultyCurves[0].CurveId, "gentle");

    // The curve has no id and the scenario below has an empty one; both must throw, since the id
    // is the key.
    EXPECT_THROW(LoadRecord<DifficultyAdjustmentInfo>("<difficulty_adjustment><curve/></difficulty_adjustment>"),
                 std::exception);
    EXPECT_THROW(LoadRecord<DifficultyAdjustmentInfo>(R"(<difficulty_adjustment><scenario id=""/></difficulty_adjustment>)"),
                 std::exception);
}

}  // namespace
