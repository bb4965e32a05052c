/*
 * Drives the definitions controller with small XML documents and checks its lookups, its choice of
 * difficulty and A/B variants, and its load error. A test first registers a document with UseRoot
 * or UseDocument, then calls Defs(), which builds a new game state and runs Init, and then queries
 * the controller. The order matters because the document is read while Defs() runs. Two derived
 * fixtures share one document among several tests, for difficulty and for variants. The captured
 * log shows which lookups report a miss and which stay silent.
 */
#include "state/DefsController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "tests/state/DefsControllerFixture.h"

namespace {

using namespace Velmoran::State;
namespace RemoteConfig = Engine::RemoteConfig;

class DefsControllerTest : public Testing::DefsControllerFixture {};

// Empty sections that head every <common> element in these tests, so that each document spells out
// only the part it is about.
constexpr const char* kRequired =
    "<level_rewards/><fortune_wheel/><win_streak/><piggy_bank/><welcome_back/>";

TEST_F(DefsControllerTest, RepeatedLevelIdsAgreeOnTheFirstRecord) {
    UseRoot(R"(<levels><level id="a" field_id="first"/><level id="b"/><level id="a" field_id="second"/></levels>)");
    const DefsController& defs = Defs();
    // The repeated record stays in the list, but a lookup by id gives the first one: "a" is at
    // index 0, not 2.
    EXPECT_EQ(defs.Defs().Levels.size(), 3u);
    EXPECT_EQ(defs.AllLevelsIds(), (std::vector<std::string>{"a", "b", "a"}));
    ASSERT_NE(defs.GetLevelInfoById("a"), nullptr);
    EXPECT_EQ(defs.GetLevelInfoById("a")->FieldId, "first");
    EXPECT_EQ(defs.GetLevelIndexById("a"), 0);
    EXPECT_EQ(defs.GetLevelIndexById("b"), 1);
    // The spelling is part of the expected log text, so the message and this line have to change
    // together.
    EXPECT_TRUE(LoggedContaining("Dublicated key = 'a' for value LevelInfo = 'Velmoran.State.LevelInfo'"));
    EXPECT_EQ(ErrorsLogged(), 1u);
}

TEST_F(DefsControllerTest, LoggedLookupsNameTheTypeAndTheId) {
    UseRoot(R"(<levels><level id="l1"/></levels><map_quests><quest id="q"/></map_quests>)");
    const DefsController& defs = Defs();
    EXPECT_EQ(defs.GetLevelInfoById("nope"), nullptr);
    // A missing id gives 0, which is also the index of "l1"; only the logged line tells the two
    // apart.
    EXPECT_EQ(defs.GetLevelIndexById("nope"), 0);
    EXPECT_EQ(defs.GetLevelSceneInfoById("s"), nullptr);
    EXPECT_EQ(defs.GetLevelFieldInfoById("f"), nullptr);
    EXPECT_EQ(defs.GetAnomalyInfoById("cell_ice"), nullptr);
    EXPECT_NE(defs.GetQuestInfoById("q"), nullptr);
    for (const char* line : {"LevelInfo with id='nope' not found!", "Int32 with id='nope' not found!",
                             "LevelSceneInfo with id='s' not found!", "LevelFieldInfo with id='f' not found!",
                             "AnomalyInfo with id='cell_ice' not found!"}) {
        EXPECT_TRUE(LoggedContaining(line)) << line;
    }
    // One error for each of the five misses; the quest that was found adds none.
    EXPECT_EQ(ErrorsLogged(), 5u);
}

TEST_F(DefsControllerTest, SilentLookups) {
    UseRoot(std::string("<common>") + kRequired + R"(<difficulty_adjustment/>
        <field_items><item id="apple"/></field_items><anomalies><anomaly id="cell_ice"/></anomalies></common>
        <purchases><purchase id="gold_1"/></purchases><tutorials><tutorial id="t"/></tutorials>
        <boosters><booster id="witch_hat"/><booster_set id="a" booster="STARTUP_BOMB"/>
          <booster_set id="b" booster="WITCH_HAT"/><booster_set id="c" booster="STARTUP_BOMB"/></boosters>)");
    const DefsController& defs = Defs();
    const AnomalyInfo* anomaly = nullptr;
    EXPECT_TRUE(defs.TryGetAnomalyInfoById("cell_ice", anomaly));
    EXPECT_EQ(anomaly->Id, "cell_ice");
    // A miss also clears the pointer, which still held "cell_ice" from the call before.
    EXPECT_FALSE(defs.TryGetAnomalyInfoById("cell_box", anomaly));
    EXPECT_EQ(anomaly, nullptr);
    const FieldItemInfo* item = nullptr;
    EXPECT_TRUE(defs.TryGetFieldItemInfoById("apple", item));
    EXPECT_FALSE(defs.TryGetFieldItemInfoById("pear", item));
    const BoosterSetInfo* set = nullptr;
    // Sets "a" and "c" both hold STARTUP_BOMB, and the first in the document wins.
    ASSERT_TRUE(defs.TryFindBoosterPackInfo(BoosterName::STARTUP_BOMB, set));
    EXPECT_EQ(set->Id, "a");
    EXPECT_FALSE(defs.TryFindBoosterPackInfo(BoosterName::STARTUP_LAMP, set));
    EXPECT_EQ(set, nullptr);
    EXPECT_NE(defs.FindPurchaseInfo("gold_1"), nullptr);
    EXPECT_EQ(defs.FindPurchaseInfo("gold_9"), nullptr);
    EXPECT_NE(defs.FindTutorialInfo("t"), nullptr);
    EXPECT_NE(defs.FindBoosterInfo("witch_hat"), nullptr);
    EXPECT_EQ(defs.FindBoosterInfo("time_back"), nullptr);
    // Misses through the TryGet, TryFind and Find methods are ordinary answers, unlike the logged
    // GetLevelInfoById.
    EXPECT_EQ(ErrorsLogged(), 0u);
}

// Counts with the same id are added whatever the kind of goal: A is 10 + 5 = 15, and B is 3
// anomalies + 2 matched items = 5. B comes before C because the first sublevel already names it.
TEST_F(DefsControllerTest, GoalsAddUpAcrossSublevelsInFirstAppearanceOrder) {
    UseRoot(R"(<levels><level id="l">
        <goals><match_item item_id="A" count="10"/></goals>
        <sublevel><match_item item_id="A" count="5"/><break_anomaly id="B" count="3"/></sublevel>
        <sublevel><break_anomaly id="C" count="1"/><match_item item_id="B" count="2"/></sublevel>
      </level></levels>)");
    const DefsController& defs = Defs();
    // The stale entry shows that the output is cleared before it is filled.
    LevelGoalCounts goals{{"stale", 1}};
    DefsController::GetAllLevelGoals(*defs.GetLevelInfoById("l"), goals);
    EXPECT_EQ(goals, (LevelGoalCounts{{"A", 15}, {"B", 5}, {"C", 1}}));
}

// Holds one document with curves, scenarios and levels, and helpers that reduce a choice to the id
// of the chosen record, with an empty string for no choice.
class DifficultyChoiceTest : public DefsControllerTest {
protected:
    // The attempt entries of "default" are out of order on purpose, so a choice by position
    // instead of by attempt number fails. Its entry for attempt 9 names no curve, "broken" points
    // to a curve that is not defined, and the level "unknown" names a scenario that does not
    // exist.
    void SetUp() override {
        UseRoot(std::string("<common>") + kRequired + R"(
            <difficulty_adjustment default_scenario_id="default">
              <curve id="c1"/><curve id="c3"/><curve id="c5"/><curve id="b"/><curve id="assist"/>
              <scenario id="default"><curve attempt="5" curve_id="c5"/><curve attempt="1" curve_id="c1"/>
                <curve attempt="3" curve_id="c3"/><curve attempt="9"/></scenario>
              <scenario id="fallback"><curve attempt="3" curve_id="c3"/><curve curve_id="b"/></scenario>
              <scenario id="lucky" chance="0.3" chance_curve_id="assist"><curve curve_id="b"/></scenario>
              <scenario id="broken" chance="1" chance_curve_id="missing"><curve curve_id="b"/></scenario>
            </difficulty_adjustment></common>
            <levels>
              <level id="plain"/>
              <level id="named" difficulty_scenario_id="lucky"/>
              <level id="custom" difficulty_scenario_id="lucky">
                <level_settings><custom_difficulty_scenario id="own"/></level_settings></level>
              <level id="custom_without_id" difficulty_scenario_id="lucky">
                <level_settings><custom_difficulty_scenario chance="1"/></level_settings></level>
              <level id="unknown" difficulty_scenario_id="nowhere"/>
            </levels>)");
        defs_ = &Defs();
    }

    // The id must be defined in the document, since the result is dereferenced even after a failed
    // expectation.
    const DifficultyScenarioInfo& Scenario(const char* id) {
        const DifficultyScenarioInfo* scenario = nullptr;
        EXPECT_TRUE(defs_->TryGetDifficultyScenario(id, scenario));
        return *scenario;
    }

    // The curve chosen for `attempt` when the chance draw comes out as `draw`.
    std::string CurveFor(const char* scenarioId, int attempt, float draw = 1.0f) {
        // The default draw of 1 lies above the 0.3 of "lucky", so a call without a draw tests the
        // attempt entries there.
        const DifficultyCurveInfo* curve = nullptr;
        const bool found = defs_->TryGetDifficultyCurve(Scenario(scenarioId), attempt, draw, curve);
        // The returned flag and the pointer must agree, on a hit and on a miss.
        EXPECT_EQ(found, curve != nullptr);
        return curve ? curve->Id : "";
    }

    std::string ScenarioOf(const char* levelId) {
        const DifficultyScenarioInfo* scenario = nullptr;
        const bool found = defs_->TryGetDifficultyScenario(*defs_->GetLevelInfoById(levelId), scenario);
        EXPECT_EQ(found, scenario != nullptr);
        return scenario ? scenario->Id : "";
    }

    // Belongs to the state that the last Defs() call built; another call replaces that state, so
    // the pointer would have to be taken again.
    const DefsController* defs_ = nullptr;
};

// A custom scenario with an id goes before the level's named one; without an id it is passed over,
// even with chance 1. A level that names nothing gets the default scenario, but one that names an
// undefined scenario gets none.
TEST_F(DifficultyChoiceTest, ScenarioOfALevel) {
    EXPECT_EQ(ScenarioOf("plain"), "default");
    EXPECT_EQ(ScenarioOf("named"), "lucky");
    EXPECT_EQ(ScenarioOf("custom"), "own");
    EXPECT_EQ(ScenarioOf("custom_without_id"), "lucky");
    EXPECT_EQ(ScenarioOf("unknown"), "");
}

TEST_F(DifficultyChoiceTest, CurveByTheLatestAttemptEntryNotAbove) {
    // Entries 1 and 3 are not above attempt 4, and the later of them gives c3.
    EXPECT_EQ(CurveFor("default", 4), "c3");
    EXPECT_EQ(CurveFor("default", 5), "c5");
    // Entry 9 is not above 100 either, but it has no curve id, so the choice stays with entry 5.
    EXPECT_EQ(CurveFor("default", 100), "c5");
    EXPECT_EQ(CurveFor("default", 1), "c1");
    // The lowest entry starts at attempt 1, so attempt 0 has no curve.
    EXPECT_EQ(CurveFor("default", 0), "");
    // An entry without an attempt covers every attempt below the others.
    EXPECT_EQ(CurveFor("fallback", 0), "b");
    EXPECT_EQ(CurveFor("fallback", 2), "b");
    EXPECT_EQ(CurveFor("fallback", 3), "c3");
}

TEST_F(DifficultyChoiceTest, ChanceCurveWhenTheDrawIsAtMostTheChance) {
    // The limit itself counts. As a float, 0.3 is slightly larger than as a double, so this case
    // holds only while the chance is compared as a float.
    EXPECT_EQ(CurveFor("lucky", 1, 0.3f), "assist");
    EXPECT_EQ(CurveFor("lucky", 1, 0.0f), "assist");
    EXPECT_EQ(CurveFor("lucky", 1, 0.31f), "b");
    // An undefined chance curve is final: the attempt entries are not tried.
    EXPECT_EQ(CurveFor("broken", 1, 1.0f), "");
}

// Offers two cinema variants and three unlimited lives variants, and collects what the controller
// reports as the variant in use.
class VariantsTest : public DefsControllerTest {
protected:
    void SetUp() override {
        UseRoot(std::string("<common>") + kRequired + R"(<difficulty_adjustment/>
            <unlimited_lives_variants><unlimited_lives_offer/><unlimited_lives_offer><show_condition/></unlimited_lives_offer>
              <unlimited_lives_offer><show_condition><level_condition id="l" state="ACTIVE"/></show_condition>
              </unlimited_lives_offer></unlimited_lives_variants></common>
            <witch_cinema_variants><witch_cinema/><witch_cinema><show_condition/></witch_cinema></witch_cinema_variants>)");
        DefsController::SetABTestReporter([this](const std::string& key, int variant) { reports.emplace_back(key, variant); });
    }
    std::vector<std::pair<std::string, int>> reports;
};

TEST_F(VariantsTest, RemoteIndexChoosesTheVariantWithTheFirstForOutOfRange) {
    const DefsController& defs = Defs();
    const auto& cinemas = defs.Defs().WitchCinemaVariants;
    // Addresses are compared, so the getter must return the record in the list and not a copy;
    // with no remote value it is the first.
    EXPECT_EQ(&defs.GetWitchCinemaInfo(), &cinemas[0]);
    RemoteConfig::SetInt("witch_cinema", 1);
    EXPECT_EQ(&defs.GetWitchCinemaInfo(), &cinemas[1]);
    // With two variants the valid indexes are 0 and 1, so 2 and -1 both fall back to the first.
    // Each new value takes effect on the next call, without another Init.
    RemoteConfig::SetInt("witch_cinema", 2);
    EXPECT_EQ(&defs.GetWitchCinemaInfo(), &cinemas[0]);
    RemoteConfig::SetInt("witch_cinema", -1);
    EXPECT_EQ(&defs.GetWitchCinemaInfo(), &cinemas[0]);
    const auto& lives = defs.Common().UnlimitedLivesVariants;
    for (int i = 0; i < 3; ++i) {
        RemoteConfig::SetInt("unlimited_lives_offer", i);
        EXPECT_EQ(&defs.GetUnlimitedLivesInfo(), &lives[static_cast<std::size_t>(i)]);
    }
}

TEST_F(VariantsTest, ValidationLogsBadValuesReportsTheVariantAndTellsTheControllers) {
    DefsController& defs = Defs();
    // The values count as coming from the server here, so PostLocalLoad checks them at once
    // instead of waiting for an update.
    RemoteConfig::SetValues({{"witch_cinema", 2}}, true);
    defs.PostLocalLoad();
    EXPECT_TRUE(LoggedContaining(
        "Invalid AB-test variant 'witch_cinema'='2' only '2' variants available. Will use default variant (0)"));
    EXPECT_TRUE(LoggedContaining(
        "AB-test key 'unlimited_lives_offer' not found in remote config - will use default variant (0)"));
    // The bad value 2 is reported as the variant really used, 0; the key missing from the config
    // is logged but not reported.
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, int>>{{"witch_cinema", 0}}));
    EXPECT_EQ(DefsChanges(), 1);

    RemoteConfig::SetValues({{"witch_cinema", 1}, {"unlimited_lives_offer", 2}});
    RemoteConfig::FireUpdated();
    // The update checks both keys again and adds two reports to the first one.
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[1], (std::pair<std::string, int>{"witch_cinema", 1}));
    EXPECT_EQ(reports[2], (std::pair<std::string, int>{"unlimited_lives_offer", 2}));
    EXPECT_EQ(DefsChanges(), 2);

    // After Reset the controller no longer reacts to updates, so the count of changes stays at 2.
    defs.Reset();
    RemoteConfig::FireUpdated();
    EXPECT_EQ(DefsChanges(), 2);
}

TEST_F(VariantsTest, ValuesNotFromTheServerWaitForTheUpdate) {
    DefsController& defs = Defs();
    // With false as the second argument, PostLocalLoad neither reports a variant nor tells the
    // controllers; the update does it later.
    RemoteConfig::SetValues({{"witch_cinema", 1}}, false);
    defs.PostLocalLoad();
    EXPECT_EQ(DefsChanges(), 0);
    EXPECT_TRUE(reports.empty());
    RemoteConfig::FireUpdated();
    EXPECT_EQ(DefsChanges(), 1);
}

TEST_F(DefsControllerTest, WithoutVariantsTheSharedEmptyRecords) {
    UseRoot("");
    const DefsController& defs = Defs();
    // Even index 0 is out of range in an empty list, so the getter returns a static record instead
    // of reading the list.
    RemoteConfig::SetInt("witch_cinema", 0);
    EXPECT_EQ(&defs.GetWitchCinemaInfo(), &WitchCinemaInfo::Empty);
    EXPECT_EQ(&defs.GetUnlimitedLivesInfo(), &UnlimitedLivesInfo::Empty);
}

TEST_F(DefsControllerTest, ABrokenDocumentStopsTheGameStateWithTheLoadError) {
    // An unclosed element, an empty text and a blank one must all end in the same error.
    for (const char* text : {"<root><levels>", "", "   "}) {
        UseDocument(text);
        // Caught by hand rather than with EXPECT_THROW, because the message is checked too.
        try {
            Defs();
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "DefsHolder. Can't load assets defs!");
        }
    }
}

}  // namespace
