/*
 * Checks the loading of levels with their settings, goals, scenes and rewards, and the loading and
 * saving of a player's progress on a level. Much of it turns on the difference between an element
 * that is absent and one that is present but empty, because the two give different settings. The
 * progress tests cover a round trip through XML and the fallback for unreadable states, which logs
 * errors where definitions would throw.
 */
#include "state/defs/level/LevelInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "state/defs/level/LevelProgress.h"
#include "state/defs/level/LevelRewardsInfo.h"
#include "state/defs/level/LevelSceneInfo.h"
#include "tests/state/defs/XmlText.h"
#include "tests/state/StateLog.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::State;
using Testing::LoadRecord;
using Testing::XmlText;

TEST(LevelInfoTest, ABareLevelHasEmptyPartsAndSettingsWithEverythingOff) {
    // With no level_settings element, the settings stay at their switched-off state and do not get
    // the defaults of an empty element.
    const auto level = LoadRecord<LevelInfo>(R"(<level id="level_001_01"/>)");
    EXPECT_EQ(level.Name, "level_001_01");
    EXPECT_TRUE(level.CommonGoals.MatchItems.empty());
    EXPECT_TRUE(level.CommonGoals.BreakAnomalies.empty());
    EXPECT_TRUE(level.Sublevels.empty());
    EXPECT_TRUE(level.StartItems.empty());
    EXPECT_TRUE(level.Anomalies.CellAnomalies.empty());
    // Unlike the settings flags, repeatability is on unless the level turns it off.
    EXPECT_TRUE(level.IsRepeatable);
    EXPECT_EQ(level.DifficultyLevel, 0);
    const LevelSettingsInfo& settings = level.Settings;
    // Zero moves here, in contrast to the unlimited moves that an empty settings element gives.
    EXPECT_EQ(settings.MovesCount, 0);
    EXPECT_FALSE(settings.ShowStartupGoalsPanel);
    EXPECT_FALSE(settings.ShowGoalsPanelTitle);
    EXPECT_FALSE(settings.ActivePowerUps);
    EXPECT_FALSE(settings.ShowAllSublevels);
    // Hints still come after 7 seconds, but no arrows are shown.
    EXPECT_FLOAT_EQ(settings.Hints.HintDelay, 7.0f);
    EXPECT_FALSE(settings.Hints.ShowSpawnArrows);
    EXPECT_FALSE(settings.Hints.ShowDestinationArrows);
    EXPECT_TRUE(settings.CustomDifficultyScenario.Id.empty());
}

TEST(LevelInfoTest, EmptySettingsElementMeansUnlimitedMovesAndPanelsOn) {
    // The mere presence of the element switches the defaults: the moves become unlimited and three
    // of the four flags turn on.
    const auto level = LoadRecord<LevelInfo>(R"(<level id="l"><level_settings/></level>)");
    const LevelSettingsInfo& settings = level.Settings;
    // The smallest int, written as a subtraction because 2147483648 does not fit an int literal.
    // This line fixes the number itself, and the next one ties it to the constant.
    EXPECT_EQ(settings.MovesCount, -2147483647 - 1);
    EXPECT_EQ(settings.MovesCount, LevelSettingsInfo::UnlimitedMoves);
    EXPECT_TRUE(settings.ShowStartupGoalsPanel);
    EXPECT_FALSE(settings.ShowGoalsPanelTitle);
    EXPECT_TRUE(settings.ActivePowerUps);
    EXPECT_TRUE(settings.ShowAllSublevels);
    EXPECT_FLOAT_EQ(settings.Hints.HintDelay, 7.0f);
    EXPECT_FLOAT_EQ(settings.Hints.HintDuration, 2.0f);
    EXPECT_FLOAT_EQ(settings.Hints.HintRepeat, 3.0f);
    EXPECT_EQ(settings.Hints.MovesBetweenDirectionsShow, 10);
    // The settings element is present but has no hints element, so the arrows stay off.
    EXPECT_FALSE(settings.Hints.ShowSpawnArrows);
}

TEST(LevelInfoTest, HintsKeepDefaultsButTurnArrowsOn) {
    // Two hint values are given and the others are left out, to show that they are filled in one
    // by one.
    const auto settings = LoadRecord<LevelSettingsInfo>(
        R"(<level_settings moves_count="20"><hints hint_delay="0" moves_between_directions_show="3"/></level_settings>)");
    EXPECT_EQ(settings.MovesCount, 20);
    // An explicit 0 is kept and not mistaken for a missing value, which would give 7.
    EXPECT_FLOAT_EQ(settings.Hints.HintDelay, 0.0f);
    EXPECT_FLOAT_EQ(settings.Hints.HintDuration, 2.0f);
    EXPECT_FALSE(settings.Hints.ShowHintFinger);
    EXPECT_EQ(settings.Hints.MovesBetweenDirectionsShow, 3);
    // Nothing in the snippet mentions arrows; the presence of the hints element turns them on.
    EXPECT_TRUE(settings.Hints.ShowSpawnArrows);
    EXPECT_TRUE(settings.Hints.ShowDestinationArrows);
}

TEST(LevelInfoTest, ReadsEveryPartOfAFullLevel) {
    // One level with many kinds of parts, where several elements leave out attributes on purpose
    // to show the default next to a given value.
    const auto level = LoadRecord<LevelInfo>(R"(
        <level id="l7" level_scene_id="ls" field_id="f" repeatable="FALSE" difficulty_level="2" difficulty_scenario_id="hard">
          <goals><match_item item_id="goal_bomb" count="2"/><match_item item_id="apple"/></goals>
          <sublevel col="0" row="10" width="9" height="9"><match_item item_id="agaric" count="15"/></sublevel>
          <sublevel><break_anomaly id="cell_jelly" count="9"/></sublevel>
          <startup_items><item col="1" row="2" id="apple"/><spawn col="1" row="8" id="pumpkin"/>
            <spawn col="1" row="8" id="apple"/><item_anomaly col="1" row="2" id="item_bubble"/></startup_items>
          <startup_items/>
          <anomalies><cell_anomaly id="cell_ice" col="3" row="4"/>
            <blocked_item id="b" col="1" row="1" offset_x="0.5"><way_point col="2" row="2"/></blocked_item></anomalies>
          <level_settings>
            <custom_difficulty_scenario chance="0.5"/>
            <field_items><match_item item_id="apple" weight="-2" total_count="0"/>
              <item_anomaly id="item_bubble" probability="0.08" total_count="12"/></field_items>
          </level_settings>
        </level>)");
    EXPECT_EQ(level.LevelSceneId, "ls");
    EXPECT_EQ(level.FieldId, "f");
    // The attribute is written in capitals, so the case of the value does not matter.
    EXPECT_FALSE(level.IsRepeatable);
    EXPECT_EQ(level.DifficultyLevel, 2);
    EXPECT_EQ(level.DifficultyScenarioId, "hard");
    ASSERT_EQ(level.CommonGoals.MatchItems.size(), 2u);
    // A goal without a count is kept with 0.
    EXPECT_EQ(level.CommonGoals.MatchItems[1].Count, 0);
    ASSERT_EQ(level.Sublevels.size(), 2u);
    EXPECT_EQ(level.Sublevels[0].Pos, Common::PositionInfo(0, 10));
    EXPECT_EQ(level.Sublevels[0].Width, 9);
    // Goals stand directly inside a sublevel, whereas those of the level sit in a goals element.
    EXPECT_EQ(level.Sublevels[0].SubGoals.MatchItems[0].ItemId, "agaric");
    // The second sublevel has no size or position: the width becomes -1 and the row is marked as
    // Missing.
    EXPECT_EQ(level.Sublevels[1].Width, -1);
    EXPECT_EQ(level.Sublevels[1].Pos.Row, Common::PositionInfo::Missing);
    EXPECT_EQ(level.Sublevels[1].SubGoals.BreakAnomalies[0].AnomalyId, "cell_jelly");
    // The empty startup_items element still makes an entry of its own.
    ASSERT_EQ(level.StartItems.size(), 2u);
    EXPECT_EQ(level.StartItems[0].Field[0].Id, "apple");
    // Both spawns are at column 1, row 8. They are kept in document order, so pumpkin comes before
    // apple.
    ASSERT_EQ(level.StartItems[0].Spawn.size(), 2u);
    EXPECT_EQ(level.StartItems[0].Spawn[1].Id, "apple");
    EXPECT_EQ(level.StartItems[0].ItemAnomalies[0].Pos, Common::PositionInfo(1, 2));
    EXPECT_EQ(level.Anomalies.CellAnomalies[0].Pos, Common::PositionInfo(3, 4));
    // offset_x is a fraction and is read as a float.
    EXPECT_FLOAT_EQ(level.Anomalies.BlockedItems[0].OffsetX, 0.5f);
    EXPECT_EQ(level.Anomalies.BlockedItems[0].WayPoints.size(), 1u);
    // A custom scenario without an id is carried but not used (see the controller).
    EXPECT_TRUE(level.Settings.CustomDifficultyScenario.Id.empty());
    EXPECT_FLOAT_EQ(level.Settings.CustomDifficultyScenario.Chance, 0.5f);
    // The settings' field_items element mixes two kinds: match_item goes to FieldItems and
    // item_anomaly to ItemAnomalies, which leaves one in each.
    ASSERT_EQ(level.Settings.FieldItems.size(), 1u);
    // A negative weight is stored as it stands; loading does not clamp it.
    EXPECT_FLOAT_EQ(level.Settings.FieldItems[0].Weight, -2.0f);
    // An explicit total of 0 must stay apart from -1, which the next check shows for a count that
    // was not given.
    EXPECT_EQ(level.Settings.FieldItems[0].TotalCount, 0);
    EXPECT_EQ(level.Settings.FieldItems[0].OneTimeCount, -1);
    EXPECT_FLOAT_EQ(level.Settings.ItemAnomalies[0].Probability, 0.08f);
}

TEST(LevelInfoTest, SceneNeedsBackgroundIds) {
    XmlText scene(R"(<level_scene id="ls" scene_name="Match"><variants><background id="a"/><background id="b"/></variants></level_scene>)");
    // The id is passed to the constructor, as with fields and blockers, and Load fills in the
    // rest.
    LevelSceneInfo info("ls");
    info.Load(scene.node());
    EXPECT_EQ(info.SceneName, "Match");
    EXPECT_EQ(info.BackgroundVariants, (std::vector<std::string>{"a", "b"}));

    XmlText broken(R"(<level_scene id="ls"><variants><background/></variants></level_scene>)");
    // A background without an id stops the load, because the id is all that the list stores for
    // it.
    EXPECT_THROW(LevelSceneInfo("ls").Load(broken.node()), std::exception);
}

TEST(LevelInfoTest, RewardsAreListedByDifficulty) {
    const auto rewards = LoadRecord<LevelRewardsInfo>(R"(<level_rewards>
        <complete_reward hardCurrency="30"/><complete_reward hardCurrency="60"/>
        <repeated_reward softCurrency="1" hardCurrency="10"/></level_rewards>)");
    ASSERT_EQ(rewards.CompleteRewards.size(), 2u);
    // The position in the list stands for the difficulty, so the second element, with 60, is at
    // index 1. The soft amount was not given and counts as 0.
    EXPECT_EQ(rewards.CompleteRewards[1], Common::PriceInfo(0, 60));
    EXPECT_EQ(rewards.RepeatedRewards[0], Common::PriceInfo(1, 10));
}

TEST(LevelProgressTest, MedalsReadAsCompletedAndAreWrittenBackByName) {
    // GOLD is read as COMPLETED, so the medal itself is not kept in the record.
    const auto progress = LoadRecord<LevelProgress>(R"(<p id="l1" state="GOLD" play_attempts="4"/>)");
    EXPECT_EQ(progress.State, LevelState::COMPLETED);
    EXPECT_EQ(progress.Attempts, 4);
    EXPECT_TRUE(progress.IsCompleted());
    EXPECT_TRUE(progress.IsEnabled());

    // Saves into a fresh document, so the attributes found there come from Save alone.
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("level");
    progress.Save(element);
    // What was loaded as GOLD is written as COMPLETED, so saving a record changes its text but not
    // its meaning.
    EXPECT_STREQ(element.attribute("state").value(), "COMPLETED");
    // The order of the attributes is checked too: id comes first and play_attempts last.
    EXPECT_STREQ(element.first_attribute().name(), "id");
    EXPECT_STREQ(element.last_attribute().name(), "play_attempts");

    // A record made from just an id is not playable until its state changes.
    const LevelProgress fresh("l2");
    EXPECT_EQ(fresh.State, LevelState::DISABLED);
    EXPECT_FALSE(fresh.IsEnabled());
}

// An engine for the logged errors.
using LevelProgressReadTest = Testing::EngineTest;

TEST_F(LevelProgressReadTest, AnyOtherStateIsANameOrTheNewRecordsDisabled) {
    // Switched on before the loads, so that their errors are there to be counted at the end.
    StateTesting::EnableStateLogging();
    EXPECT_EQ(LoadRecord<LevelProgress>(R"(<p id="l" state="ACTIVE"/>)").State, LevelState::ACTIVE);
    // An unknown name, no attribute, an empty value and a number. A condition reads state 2 as
    // COMPLETED, but a progress record does not accept numbers and falls back to DISABLED.
    for (const char* xml : {R"(<p id="l" state="LOST"/>)", R"(<p id="l"/>)", R"(<p id="l" state=""/>)",
                            R"(<p id="l" state="2"/>)"}) {
        EXPECT_EQ(LoadRecord<LevelProgress>(xml).State, LevelState::DISABLED) << xml;
    }
    // Four inputs fall back but three errors are expected, so not each fallback is reported with
    // this message.
    EXPECT_EQ(ErrorsLogged("LevelProgress. Load. Broken attribute state="), 3u);
}

}  // namespace
