/*
 * Checks the steps that carry older saves over to the current rules, either through Start on a
 * written save or by calling a helper directly. Helpers that take a version compare it with a
 * fixed bound, and the tests probe both sides of it, because a step applied to a newer save would
 * change progress that is already right. Results come back through callbacks, in/out arguments or
 * the saved file, and the returned bool tells whether the step applied. Sums that leave the int
 * range are capped and logged.
 */
#include "state/migrations/StateMigrationHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "tests/state/MetaStateTest.h"
#include "tests/state/OldSaves.h"
#include "tests/state/SaveFiles.h"

namespace MetaTesting {
namespace {

using StateTesting::Levels;
using StateTesting::OldSave;
using StateTesting::ReadXml;
using StateTesting::Text;
using StateTesting::WriteFile;
using Velmoran::State::BoosterName;
using Velmoran::State::StateMigrationHelpers;
using Ids = std::vector<std::string>;

class StateMigrationHelpersTest : public MetaStateTest {
protected:
    // Reads the map node from disk and turns it into text with the same function used for the
    // expected XML, so both sides are compared in one form.
    std::string SavedMap() const {
        const pugi::xml_document save = ReadXml("save.xml");
        return Text(save.child("root").child("map"));
    }
};

TEST_F(StateMigrationHelpersTest, ASaveOf325KeepsItsMapAndCompletesTheQuestsAndZonesOfItsCompletedLevels) {
    // level_002_01 to level_007_01 have no record and are passed over.
    WriteFile("save.xml", OldSave(3020500, Levels({{"level_001_01", "COMPLETED"}, {"level_008_01", "COMPLETED"},
                                                   {"level_009_01", "COMPLETED"}, {"level_010_01", "ACTIVE"}}) +
                                               R"(<map><quests_progress id="bakery_zone_02" state="1"/>
                  <maps_progress id="map_01" state="IN_PROGRESS"><zones_progress id="zone_01" state="1"/>
                  </maps_progress></map>)"));
    Start();
    // State 2 is COMPLETED. zone_01 moves up from 1, while zone_02 and dragons_wall_zone_01 are
    // added, having no entry in the old save. bakery_zone_02 keeps its 1: the migration does not
    // finish quests beyond those its completed levels account for.
    EXPECT_EQ(SavedMap(), Text(R"(<map>
        <quests_progress id="bakery_zone_02" state="1"/><quests_progress id="dragons_wall_zone_01" state="2"/>
        <maps_progress id="map_01" state="IN_PROGRESS">
          <zones_progress id="zone_01" state="2"/><zones_progress id="zone_02" state="2"/></maps_progress></map>)"));
}

TEST_F(StateMigrationHelpersTest, FromVersion326TheMapLoadsAsSavedAndBefore300NothingOfTheMetaGameIsRead) {
    const std::string map = R"(<map><quests_progress id="dragons_wall_zone_01" state="1"/>
        <maps_progress id="map_01" state="IN_PROGRESS"><zones_progress id="zone_01" state="1"/>
        <zones_progress id="zone_02" state="-1"/></maps_progress></map>)";
    WriteFile("save.xml", OldSave(3020600, Levels({{"level_001_01", "COMPLETED"}}) + map));
    Start();
    // No migration runs here, so zone_01 stays at 1 although its level is completed. The quest
    // missing from the save is added with the default 0, DISABLED.
    EXPECT_EQ(SavedMap(), Text(R"(<map><quests_progress id="dragons_wall_zone_01" state="1"/>
        <quests_progress id="bakery_zone_02" state="0"/>
        <maps_progress id="map_01" state="IN_PROGRESS"><zones_progress id="zone_01" state="1"/>
        <zones_progress id="zone_02" state="-1"/></maps_progress></map>)"));

    // The running state is torn down before the file is replaced, so nothing it does on its way
    // out can touch the new save.
    state.reset();
    WriteFile("save.xml", OldSave(2090900, Levels({{"level_001_01", "COMPLETED"}}) + map));
    Start();
    EXPECT_FALSE(Progress().IsLevelCompleted("level_001_01"));
    // The same map as above is ignored at this version, and the result is that of a new profile:
    // quests at 0, zone_01 ready to unlock (4) and zone_02 disabled (-1).
    EXPECT_EQ(SavedMap(), Text(R"(<map><quests_progress id="dragons_wall_zone_01" state="0"/>
        <quests_progress id="bakery_zone_02" state="0"/>
        <maps_progress id="map_01" state="IN_PROGRESS"><zones_progress id="zone_01" state="4"/>
        <zones_progress id="zone_02" state="-1"/></maps_progress></map>)"));
}

TEST_F(StateMigrationHelpersTest, TheDialogueAndTaskWalksStopAtTheFirstStartedLevelThatIsNotCompleted) {
    // level_004_01 is started but not completed, so the walk ends there. The completed
    // level_005_01 behind it must add nothing to either list.
    WriteFile("save.xml", OldSave(3140000, Levels({{"level_001_01", "COMPLETED"}, {"level_002_01", "COMPLETED"},
                                                   {"level_003_01", "COMPLETED"}, {"level_004_01", "ACTIVE"},
                                                   {"level_005_01", "COMPLETED"}})));
    Start();
    Ids dialogues, tasks;
    // The callbacks only collect ids, so the lists below also fix the order in which the walks
    // report them.
    StateMigrationHelpers::TryMigrateDialogues([&](const std::string& id) { dialogues.push_back(id); });
    StateMigrationHelpers::TryMigrateMapTasks([&](const std::string& id) { tasks.push_back(id); });
    EXPECT_EQ(dialogues, (Ids{"unlock_zone_01", "unlock_zone_01_02", "unlock_zone_01_after_level",
                              "unlock_characters_zone_01", "unlock_pet_owl", "fix_house_zone_01"}));
    EXPECT_EQ(tasks, (Ids{"unlock_zone_01", "unlock_characters_zone_01", "unlock_pet_owl"}));

    Ids first;
    // 3050700 is the first version left alone. The loop makes two calls, and the single id in the
    // list comes from 3050699.
    for (int version : {3050699, 3050700})
        StateMigrationHelpers::TryMigrateFirstDialogues(version, [&](const std::string& id) { first.push_back(id); });
    EXPECT_EQ(first, Ids{"unlock_zone_01_02"});
}

TEST_F(StateMigrationHelpersTest, StarsAreCappedByWhatTheMapsTasksStillNeed) {
    Start();
    // held is the star count before the call and expected the one after it; applies is the
    // returned value.
    struct Case {
        int version, held, expected;
        bool applies;
    };
    // Stars far below zero are no excess to hand out.
    for (const Case& c : {Case{3111399, 25, 20, true}, Case{3111399, 15, 15, true}, Case{3111400, 25, 25, false},
                          Case{3111399, INT_MIN, INT_MIN, true}, Case{3111399, INT_MAX, 20, true}}) {
        Progress().SetStars(c.held);
        // The cap is 30 - 10 = 20. Holding 25 drops to 20, while 15 is under the cap and stays,
        // yet still counts as migrated. At version 3111400 nothing changes. The two extreme values
        // guard the subtraction against overflow.
        EXPECT_EQ(StateMigrationHelpers::TryMigrateMapStars(c.version, 30, 10), c.applies) << c.version;
        EXPECT_EQ(Progress().GetStarsOnCurrentMap(), c.expected) << c.held;
    }
    // This is the correction of the first case: 20 - 25 = -5.
    EXPECT_TRUE(LoggedContaining("sucsess migrate stars count:-5"));
}

TEST_F(StateMigrationHelpersTest, TheStartupBoostersOpenForOldSavesPastTheSixthLevel) {
    WriteFile("save.xml", OldSave(3140000, Levels({{"level_006_01", "COMPLETED"}})));
    Start();
    std::vector<BoosterName> opened;
    // Stands in for the code that opens boosters and reports success. It records the list it is
    // given, so an empty list after the first call proves that it was not invoked.
    auto open = [&](const std::vector<BoosterName>& names) {
        opened = names;
        return true;
    };
    EXPECT_FALSE(StateMigrationHelpers::TryMigrateStartupBoosters(3030200, open));
    EXPECT_TRUE(opened.empty());
    // 3030199 is the last version that qualifies, and the completed level_006_01 meets the level
    // condition.
    EXPECT_TRUE(StateMigrationHelpers::TryMigrateStartupBoosters(3030199, open));
    EXPECT_EQ(opened, (std::vector<BoosterName>{BoosterName::STARTUP_BOMB, BoosterName::STARTUP_LAMP,
                                                BoosterName::STARTUP_ROCKET}));
}

TEST_F(StateMigrationHelpersTest, ChestsCountTheCompletedLevelsNeverBelowZeroAndNotWithoutARule) {
    WriteFile("save.xml", OldSave(3140000, Levels({{"level_001_01", "COMPLETED"}, {"level_002_01", "COMPLETED"},
                                                   {"level_003_01", "COMPLETED"}, {"level_004_01", "COMPLETED"},
                                                   {"level_005_01", "COMPLETED"}, {"level_006_01", "COMPLETED"},
                                                   {"level_007_01", "COMPLETED"}})));
    Start();
    struct Case {
        int version, chests, receivedStars, starsPerChest, expected;
        bool applies;
    };
    // With seven completed levels the expected counts follow chests + (7 - receivedStars) /
    // starsPerChest, rounded toward zero: 1 + 6 / 3 = 3, and 2 + (-5) / 3 = 1. The third case
    // would be 0 + (-13) / 3 = -4 and is held at 0. With zero stars per chest there is no rule to
    // divide by, so the count stays and the result is false, as it does from version 3050000 on.
    for (const Case& c : {Case{3049999, 1, 1, 3, 3, true}, Case{3049999, 2, 12, 3, 1, true},
                          Case{3049999, 0, 20, 3, 0, true}, Case{3049999, 2, 0, 0, 2, false},
                          Case{3050000, 1, 1, 3, 1, false}}) {
        // The helper changes its argument in place, so it gets a copy of the case's value.
        int chests = c.chests;
        EXPECT_EQ(StateMigrationHelpers::TryMigrateChests(c.version, chests, c.receivedStars, c.starsPerChest),
                  c.applies);
        EXPECT_EQ(chests, c.expected) << c.chests << " " << c.receivedStars << " " << c.starsPerChest;
    }
}

// These helpers work on plain maps passed in by the test, so no game state is started.
class StateMigrationHelpersRecordsTest : public Testing::EngineTest {};

TEST_F(StateMigrationHelpersRecordsTest, TheOldDailyItemCountsAsTheNewOneAndBothMerge) {
    std::map<std::string, int> alone{{"acorn", 4}, {"apple", 1}};
    EXPECT_TRUE(StateMigrationHelpers::TryMigrateDailyTasks(3129999, alone));
    // The count moves to the new key and the old key disappears; unrelated items are untouched.
    EXPECT_EQ(alone, (std::map<std::string, int>{{"apple", 1}, {"raspberry", 4}}));

    std::map<std::string, int> both{{"acorn", 4}, {"raspberry", 2}};
    StateMigrationHelpers::TryMigrateDailyTasks(3129999, both);
    EXPECT_EQ(both, (std::map<std::string, int>{{"raspberry", 6}}));
    EXPECT_EQ(ErrorsLogged(), 0u);

    // The sum would overflow, so it is capped at INT_MAX and reported once as an error. The
    // ordinary merge of 4 + 2 above logs none.
    std::map<std::string, int> top{{"acorn", INT_MAX}, {"raspberry", INT_MAX}};
    StateMigrationHelpers::TryMigrateDailyTasks(3129999, top);
    EXPECT_EQ(top, (std::map<std::string, int>{{"raspberry", INT_MAX}}));
    EXPECT_EQ(ErrorsLogged("raspberry: 2147483647 + 2147483647 is out of range, 2147483647 used"), 1u);

    std::map<std::string, int> newer{{"acorn", 4}};
    // 3130000 is the first version that is left alone, so the old key stays.
    EXPECT_FALSE(StateMigrationHelpers::TryMigrateDailyTasks(3130000, newer));
    EXPECT_EQ(newer.count("acorn"), 1u);
}

// Carries the three fields the booster helpers touch. It is declared after their header, so they
// can take it only as templates, and they must keep to these field names.
struct TestBoosterState {
    BoosterName Name{};
    int Count = 0;
    bool Opened = false;
};
using BoosterStates = std::map<std::string, TestBoosterState>;

TEST_F(StateMigrationHelpersRecordsTest, TheSuperRocketMergesIntoTheLampMadeWhenMissing) {
    BoosterStates without{{"startup_bomb", {BoosterName::STARTUP_BOMB, 2, true}}};
    // With no super rocket there is nothing to exchange: the result is false and no lamp is
    // created.
    EXPECT_FALSE(StateMigrationHelpers::TryExchangeRocketToLamp(without));
    EXPECT_EQ(without.size(), 1u);

    BoosterStates noLamp{{"startup_super_rocket", {BoosterName::STARTUP_SUPER_ROCKET, 3, true}}};
    EXPECT_TRUE(StateMigrationHelpers::TryExchangeRocketToLamp(noLamp));
    // One entry remains because the super rocket is removed as the lamp is made. The new lamp
    // takes over its count and opened flag.
    ASSERT_EQ(noLamp.size(), 1u);
    EXPECT_EQ(noLamp.at("startup_lamp").Name, BoosterName::STARTUP_LAMP);
    EXPECT_EQ(noLamp.at("startup_lamp").Count, 3);
    EXPECT_TRUE(noLamp.at("startup_lamp").Opened);

    BoosterStates both{{"startup_super_rocket", {BoosterName::STARTUP_SUPER_ROCKET, 3, false}},
                       {"startup_lamp", {BoosterName::STARTUP_LAMP, 1, true}}};
    EXPECT_TRUE(StateMigrationHelpers::TryExchangeRocketToLamp(both));
    EXPECT_EQ(both.at("startup_lamp").Count, 4);
    // The counts add up, 3 + 1, and the lamp stays open although the super rocket was closed:
    // merging must not take away something already unlocked.
    EXPECT_TRUE(both.at("startup_lamp").Opened);
    EXPECT_EQ(ErrorsLogged(), 0u);

    BoosterStates top{{"startup_super_rocket", {BoosterName::STARTUP_SUPER_ROCKET, INT_MAX, true}},
                      {"startup_lamp", {BoosterName::STARTUP_LAMP, INT_MAX, true}}};
    StateMigrationHelpers::TryExchangeRocketToLamp(top);
    EXPECT_EQ(top.at("startup_lamp").Count, INT_MAX);
    EXPECT_EQ(ErrorsLogged("startup_lamp: 2147483647 + 2147483647 is out of range"), 1u);
}

TEST_F(StateMigrationHelpersRecordsTest, SavesUpTo325HaveEveryBoosterClosed) {
    BoosterStates states{{"witch_hat", {BoosterName::WITCH_HAT, 1, true}},
                         {"startup_bomb", {BoosterName::STARTUP_BOMB, 1, true}}};
    // 3020600 is the first version whose opened flags are kept.
    EXPECT_FALSE(StateMigrationHelpers::TryMigrateBoosters(3020600, states));
    EXPECT_TRUE(states.at("witch_hat").Opened);
    EXPECT_TRUE(StateMigrationHelpers::TryMigrateBoosters(3020599, states));
    for (const auto& [name, booster] : states) EXPECT_FALSE(booster.Opened) << name;
}

}  // namespace
}  // namespace MetaTesting
