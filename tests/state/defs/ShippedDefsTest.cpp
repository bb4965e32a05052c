/*
 * Checks the shipped definitions as a connected whole: ids used by levels, maps and zones must
 * lead to existing records, and numbers must lie in playable ranges. Each test takes the loaded
 * definitions from the fixture and walks them, using ASSERT where a later line depends on the
 * result and EXPECT elsewhere, so that one run reports many content mistakes. The last test
 * gathers the access rules of many record kinds and puts them through one shared check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "state/DefsController.h"
#include "tests/state/DefsControllerFixture.h"

// The definitions the game ships: they load without an error and hold what
// the game needs to be played from a fresh start.
namespace {

using namespace Velmoran::State;

class ShippedDefsTest : public Testing::DefsControllerFixture {};

// A rule passes if it has no conditions, or if at least one condition in its five lists is of type
// SUFFICIENCY. The generic lambda serves lists of different element types, as long as each element
// has a Type.
bool Sufficient(const AccesibilityConditionInfo& rule) {
    if (rule.HasNoConditions()) return true;
    auto any = [](const auto& list) {
        return std::any_of(list.begin(), list.end(),
                           [](const auto& c) { return c.Type == ConditionType::SUFFICIENCY; });
    };
    return any(rule.LevelConditions) || any(rule.QuestConditions) || any(rule.ZonesConditions) ||
           any(rule.DialogueConditions) || any(rule.TaskConditions);
}

TEST_F(ShippedDefsTest, LoadsWithoutAnyErrorLogged) {
    const DefsController& defs = Defs();
    EXPECT_EQ(ErrorsLogged(), 0u);
    // A lower bound instead of an exact count lets content grow without touching this test.
    EXPECT_GE(defs.Defs().Levels.size(), 10u);
}

TEST_F(ShippedDefsTest, EveryLevelCanBeBuiltAndPaid) {
    const DefsController& defs = Defs();
    const CommonInfo& common = defs.Common();
    EXPECT_GT(common.MaxLives, 0);
    // The bound is strict, so a value of exactly 1000 fails.
    EXPECT_GT(common.RestoreLiveTime.MsLong(), 1000);
    for (const auto* rewards : {&common.LevelRewards.CompleteRewards, &common.LevelRewards.RepeatedRewards}) {
        ASSERT_GE(rewards->size(), 3u);
        for (const auto& price : *rewards) EXPECT_GT(price.HardCurrency(), 0);
    }
    // Only one direction is checked: each anomaly must appear in the break order, but an id in the
    // order that has no anomaly goes unreported.
    const std::set<std::string> breakOrder(common.AnomaliesBreakOrder.begin(), common.AnomaliesBreakOrder.end());
    for (const auto& [id, anomaly] : common.Anomalies) EXPECT_TRUE(breakOrder.contains(id)) << id;

    bool repeatableBeforeTheLast = false;
    const auto& levels = defs.Defs().Levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelInfo& level = levels[i];
        SCOPED_TRACE(level.Name);
        // The lookup must return the level's own position. Two levels with the same name would
        // fail too, as one name cannot give two indexes.
        EXPECT_EQ(defs.GetLevelIndexById(level.Name), static_cast<int>(i));
        EXPECT_GT(level.Settings.MovesCount, 0);
        EXPECT_TRUE(level.Settings.Hints.ShowSpawnArrows) << "no hints element";
        EXPECT_GE(level.DifficultyLevel, 0);
        EXPECT_LE(level.DifficultyLevel, 2);
        const LevelSceneInfo* scene = defs.GetLevelSceneInfoById(level.LevelSceneId);
        // Fatal because the next line dereferences the pointer; a failure here ends the test, and
        // the levels after this one are not looked at.
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(scene->BackgroundVariants.empty());
        const LevelFieldInfo* field = defs.GetLevelFieldInfoById(level.FieldId);
        ASSERT_NE(field, nullptr);
        std::set<std::pair<int, int>> cells;
        for (const auto& cell : field->Cells) {
            // Positions count from zero: a field with 9 columns accepts columns 0 to 8.
            EXPECT_TRUE(cell.Pos.Col >= 0 && cell.Pos.Col < field->Cols && cell.Pos.Row >= 0 && cell.Pos.Row < field->Rows);
            // insert returns false in second when the column and row pair is already in the set,
            // which is how a repeated cell is caught.
            EXPECT_TRUE(cells.insert({cell.Pos.Col, cell.Pos.Row}).second) << "repeated cell";
        }
        // Needs the complete set of cells, so it has to follow the loop above. A spawn must stand
        // on a listed cell, not merely inside the field's bounds.
        for (const auto& spawn : field->Spawns) EXPECT_TRUE(cells.contains({spawn.Col, spawn.Row}));
        std::set<std::string> spawnIds;
        for (const auto& entry : level.Settings.FieldItems) {
            EXPECT_TRUE(spawnIds.insert(entry.Id).second) << "repeated spawn id " << entry.Id;
            const FieldItemInfo* item = nullptr;
            EXPECT_TRUE(defs.TryGetFieldItemInfoById(entry.Id, item)) << entry.Id;
        }
        for (const auto& blocker : level.Anomalies.CellAnomalies) {
            const AnomalyInfo* anomaly = nullptr;
            EXPECT_TRUE(defs.TryGetAnomalyInfoById(blocker.Id, anomaly)) << blocker.Id;
        }
        LevelGoalCounts goals;
        DefsController::GetAllLevelGoals(level, goals);
        // A level must end up with one, two or three goals.
        EXPECT_FALSE(goals.empty());
        EXPECT_LE(goals.size(), 3u);
        // The last level does not count: with ten levels, index 9 gives 9 + 1 < 10, which is
        // false. One easy repeatable level before it is enough.
        if (level.IsRepeatable && level.DifficultyLevel == 0 && i + 1 < levels.size()) repeatableBeforeTheLast = true;
    }
    EXPECT_TRUE(repeatableBeforeTheLast);
}

TEST_F(ShippedDefsTest, TheFirstZoneOpensFromAFreshStartAndItsStoryIsDefined) {
    const DefsController& defs = Defs();
    ASSERT_FALSE(defs.Defs().Maps.empty());
    const MapDataInfo& map = defs.Defs().Maps.begin()->second;
    // An exact count, so adding a zone to the first map means changing this line as well.
    ASSERT_EQ(map.MapZones.size(), 2u);
    // Zones keep their document order, so begin() is the zone written first; it must not wait for
    // a task.
    EXPECT_TRUE(map.MapZones.begin()->second.ZoneUnlockConditionTaskId.empty());
    for (const auto& [zoneId, zone] : map.MapZones) {
        for (const auto& quest : zone.Quests) EXPECT_NE(defs.GetQuestInfoById(quest), nullptr);
        for (const auto& taskId : zone.TaksIds) {
            const TaskInfo* task = defs.Defs().TaksInfo.Find(taskId);
            ASSERT_NE(task, nullptr) << taskId;
            EXPECT_FALSE(task->ShowConditions.IsEmpty()) << taskId;
        }
    }
    for (const auto& dialogue : map.Dialogues) EXPECT_NE(defs.Defs().Dialogues.Find(dialogue), nullptr) << dialogue;
}

TEST_F(ShippedDefsTest, EveryRuleCanBeDone) {
    const DefsController& defs = Defs();
    const DefsHolder& holder = defs.Defs();
    // Holds pointers into the definitions, which are only read here. A new record kind with a rule
    // has to be added to this list by hand, or its rules go unchecked.
    std::vector<const AccesibilityConditionInfo*> rules;
    for (const auto& [id, quest] : holder.MapQuests) rules.push_back(&quest.AccessibilityCondition);
    for (const auto& [id, task] : holder.TaksInfo) rules.push_back(&task.ShowConditions);
    for (const auto& [id, dialogue] : holder.Dialogues) rules.push_back(&dialogue.Condition);
    for (const auto& [id, tutorial] : holder.Tutorials) rules.push_back(&tutorial.Condition);
    for (const auto& [id, offer] : holder.OffersInfo) rules.push_back(&offer.ShownConditions.AccesibilityConditions);
    for (const auto& element : holder.MapButtonsInfo.MapElements) rules.push_back(&element.Condition);
    for (const auto& pet : holder.MapPetsInfo.Pets) rules.push_back(&pet.ShowCondition);
    for (const auto& placement : holder.RateUs.Placements) rules.push_back(&placement.Condition);
    for (const auto& cinema : holder.WitchCinemaVariants) rules.push_back(&cinema.ShowCondition);
    for (const auto& lives : holder.Common.UnlimitedLivesVariants) rules.push_back(&lives.ShowCondition);
    rules.push_back(&holder.Common.WinStreak.ActivateCondition);
    rules.push_back(&holder.Common.WelcomeBack.Condition);
    rules.push_back(&holder.DailyTasksDefs.ShowCondition);
    rules.push_back(&holder.DailyRewardsInfo.ShowCondition);
    rules.push_back(&holder.TrippleOfferInfo.ShowCondition);
    for (const auto* rule : rules) EXPECT_TRUE(Sufficient(*rule));
}

}  // namespace
