/*
 * Drives the map controller through whole game-state rebuilds and checks zone and quest states,
 * the saved XML and scene requests. Start builds the state from save.xml when a test has written
 * one, so calling it a second time shows what was really persisted. Story progress is faked by
 * writing to story->tasks, after which the test calls UpdateZones or UpdateQuestsLocks to have the
 * locks evaluated again. Log lines are part of the contract wherever bad data is dropped or
 * refused.
 */
#include "state/map/MapController.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/state/MetaStateTest.h"
#include "tests/state/SaveFiles.h"

namespace MetaTesting {
namespace {

using StateTesting::ReadXml;
using StateTesting::SaveText;
using StateTesting::WriteFile;
using Velmoran::State::LoadingMode;
using Velmoran::State::MapState;
using Velmoran::State::QuestState;
using Velmoran::State::ScenesController;
using Velmoran::State::ZoneState;
using Velmoran::State::Task::TaskState;

class MapControllerTest : public MetaStateTest {
protected:
    // Dereferences the lookup result unchecked, so it suits defined zones; for an id that may be
    // missing use TryGetZoneProgressById.
    static ZoneState Zone(const std::string& id) { return Map().GetZoneProgressById(id)->State; }
    static QuestState Quest(const std::string& id) { return Map().GetQuestProgress(id).State; }
};

TEST_F(MapControllerTest, ANewProfileHasEveryMapInProgressAndUnlocksTheZonesWhoseUnlockTaskIsBlankOrDone) {
    Start();
    EXPECT_EQ(Map().CurMapProgress().State, MapState::IN_PROGRESS);
    EXPECT_EQ(Zone("zone_01"), ZoneState::READY_TO_UNLOCK);  // blank unlock task
    EXPECT_EQ(Zone("zone_02"), ZoneState::DISABLED);
    EXPECT_EQ(Quest("dragons_wall_zone_01"), QuestState::DISABLED);
    EXPECT_EQ(Quest("bakery_zone_02"), QuestState::DISABLED);

    // Repeated updates must not move a zone along by themselves; what counts is the state of its
    // unlock task.
    for (int i = 0; i < 3; ++i) Map().UpdateZones();
    EXPECT_EQ(Zone("zone_02"), ZoneState::DISABLED);  // its task is not done
    story->tasks["destroy_wall_zone_01"] = TaskState::COMPLETED;
    Map().UpdateZones();
    EXPECT_EQ(Zone("zone_02"), ZoneState::READY_TO_UNLOCK);
}

TEST_F(MapControllerTest, ZonesAndQuestsMoveThroughTheirLifeCyclesAndAreSaved) {
    Start();
    EXPECT_FALSE(Map().IsPrevZoneCompleted("zone_02"));
    // zone_01 has no zone before it, and that counts as a completed predecessor.
    EXPECT_TRUE(Map().IsPrevZoneCompleted("zone_01"));
    Map().UnlockZone("zone_01");
    EXPECT_EQ(Zone("zone_01"), ZoneState::IN_PROGRESS);
    EXPECT_FALSE(Map().IsZoneLocked("zone_01"));
    // A finished zone quest makes the zone ready but does not complete it. CompleteZone is a
    // separate step, and it is what makes IsPrevZoneCompleted true for zone_02.
    Map().OnZoneQuestCompleted("zone_01");
    EXPECT_EQ(Zone("zone_01"), ZoneState::READY_TO_ACTIVATE);
    Map().CompleteZone("zone_01");
    EXPECT_TRUE(Map().IsZoneCompleted("zone_01"));
    EXPECT_TRUE(Map().IsPrevZoneCompleted("zone_02"));

    story->tasks["fix_house_zone_01"] = TaskState::COMPLETED;
    // The quest waits for the story task fix_house_zone_01. Once that is done it becomes ready to
    // appear, and it counts as in progress after QuestAppeared has been called.
    Map().UpdateQuestsLocks();
    EXPECT_EQ(Quest("dragons_wall_zone_01"), QuestState::READY_TO_APPEAR);
    Map().QuestAppeared("dragons_wall_zone_01");
    EXPECT_EQ(Quest("dragons_wall_zone_01"), QuestState::IN_PROGRESS);
    Map().CompleteQuest("dragons_wall_zone_01");
    // Completing an unknown id creates a record on the fly instead of failing.
    Map().CompleteQuest("quest_of_no_definition");
    EXPECT_EQ(Quest("quest_of_no_definition"), QuestState::COMPLETED);

    // The test never asks for a save; the changes above must have reached the file on their own.
    const pugi::xml_document save = ReadXml("save.xml");
    pugi::xml_node saved = save.child("root").child("map");
    pugi::xml_node map = saved.child("maps_progress");
    EXPECT_STREQ(map.attribute("id").value(), "map_01");
    EXPECT_STREQ(map.attribute("state").value(), "IN_PROGRESS");
    // Map states are written by name but zone and quest states as numbers, where 2 is COMPLETED.
    // child() returns the first match, here zone_01 and dragons_wall_zone_01.
    EXPECT_STREQ(map.child("zones_progress").attribute("state").value(), "2");
    EXPECT_STREQ(saved.child("quests_progress").attribute("state").value(), "2");

    // A quest of no definition lasts the session; the next load drops it, logged.
    Start();
    EXPECT_EQ(Zone("zone_01"), ZoneState::COMPLETED);
    EXPECT_EQ(ErrorsLogged("Entry <quests_progress id=\"quest_of_no_definition\"> dropped"), 1u);
}

TEST_F(MapControllerTest, ZonesAreFoundByTheirIdAndQuestsByTheZoneThatHoldsThem) {
    Start();
    const Velmoran::State::ZoneProgress* zone = nullptr;
    EXPECT_TRUE(Map().TryGetZoneProgressById("zone_02", zone));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->State, ZoneState::DISABLED);
    // The pointer still holds zone_02 from the call above, so this shows that a failed lookup
    // resets it to null. The string version below is cleared in the same way.
    EXPECT_FALSE(Map().TryGetZoneProgressById("zone_of_no_map", zone));
    EXPECT_EQ(zone, nullptr);

    std::string zoneId;
    EXPECT_TRUE(Map().TryGetZoneIdByQuestId("bakery_zone_02", zoneId));
    EXPECT_EQ(zoneId, "zone_02");
    EXPECT_FALSE(Map().TryGetZoneIdByQuestId("quest_of_no_definition", zoneId));
    EXPECT_EQ(zoneId, "");
}

TEST_F(MapControllerTest, SavedStatesReadAsNumbersAndNamesWithTheirDefaults) {
    // The number 4 reads as READY_TO_UNLOCK for a zone and READY_TO_APPEAR for a quest. Missing
    // state attributes give IN_PROGRESS for the map and DISABLED for the quest.
    WriteFile("save.xml", SaveText(R"(<progress><player_progress current_map_id="map_01"/></progress>
        <map><quests_progress id="bakery_zone_02" state="4"/><quests_progress id="dragons_wall_zone_01"/>
             <maps_progress id="map_01"><zones_progress id="zone_02" state="4"/></maps_progress></map>)"));
    Start();
    EXPECT_EQ(Map().CurMapProgress().State, MapState::IN_PROGRESS);
    // The unlock task of zone_02 is not done, so this state can come from the save alone. Loading
    // keeps it and does not lock the zone again.
    EXPECT_EQ(Zone("zone_02"), ZoneState::READY_TO_UNLOCK);
    EXPECT_EQ(Zone("zone_01"), ZoneState::READY_TO_UNLOCK);  // not in the save: DISABLED, then unlocked
    EXPECT_EQ(Quest("bakery_zone_02"), QuestState::READY_TO_APPEAR);
    EXPECT_EQ(Quest("dragons_wall_zone_01"), QuestState::DISABLED);
}

TEST_F(MapControllerTest, AZoneNoLongerDefinedIsDroppedLoggedAndLeftOutOfTheSave) {
    WriteFile("save.xml", SaveText(R"(<progress><player_progress current_map_id="map_01"/></progress>
        <map><maps_progress id="map_01" state="IN_PROGRESS"><zones_progress id="zone_retired" state="-1"/>
        </maps_progress></map>)"));
    Start();
    EXPECT_EQ(Zone("zone_01"), ZoneState::READY_TO_UNLOCK);  // the zones after it are updated still
    EXPECT_EQ(ErrorsLogged("Entry <zones_progress id=\"zone_retired\"> dropped: not in the definitions"), 1u);
    // Start has already rewritten the file, so the dropped entry must be gone from disk as well as
    // from memory.
    bool kept = false;
    const pugi::xml_document save = ReadXml("save.xml");
    for (pugi::xml_node zone : save.child("root").child("map").child("maps_progress").children())
        kept = kept || std::string(zone.attribute("id").value()) == "zone_retired";
    EXPECT_FALSE(kept);
}

TEST_F(MapControllerTest, ASaveOlderThanTheMapFormatLoadsAnEmptyMapState) {
    // The root element is written by hand to set its own state_version, 2999999. If the map were
    // read, state 2 would make zone_01 COMPLETED; the expected READY_TO_UNLOCK is what a new
    // profile gets.
    WriteFile("save.xml", R"(<root client="2000001" version="1" state_version="2999999"><map>
        <maps_progress id="map_01"><zones_progress id="zone_01" state="2"/></maps_progress></map></root>)");
    Start();
    EXPECT_EQ(Zone("zone_01"), ZoneState::READY_TO_UNLOCK);
}

TEST_F(MapControllerTest, GoToMapAsksForTheMapSceneEvenWhenCurrentAndRefusesUnknownMaps) {
    RegisterScenes({"map_01"});
    Start();
    Map().GoToMap("atlantis", LoadingMode::Common);
    // A refused map leaves no scene request behind, so the target is still blank.
    EXPECT_EQ(Loading().TargetScene(), "");
    EXPECT_TRUE(LoggedContaining("MapController. GoToMap. Can't find map with id = 'atlantis'"));

    // The overload without an id goes to the current map. The request is forced, which is why it
    // is made although map_01 is already current.
    Map().GoToMap(LoadingMode::Tip);
    EXPECT_EQ(Loading().TargetScene(), "map_01");
    EXPECT_TRUE(LoggedContaining("ScenesController.GoToScene sceneName: map_01, loadingType: Common, force: True"));
}

TEST_F(MapControllerTest, GoingToAnotherMapMakesItCurrent) {
    // Two maps with one zone apiece, so the list of zone ids tells which map is current.
    UseDefs(R"(<levels><level id="a"/></levels>
               <maps><map id="m1"><zones><zone id="z1"/></zones></map>
                     <map id="m2"><zones><zone id="z2"/></zones></map></maps>)");
    RegisterScenes({"m1", "m2"});
    Start();
    // A new profile starts on the first map of the definitions.
    EXPECT_EQ(Progress().PlayerProgress().CurrentMapId, "m1");
    Map().GoToMap("m2", LoadingMode::Empty);
    EXPECT_EQ(Progress().PlayerProgress().CurrentMapId, "m2");
    EXPECT_EQ(Map().GetCurMapZonesIds(), std::vector<std::string>{"z2"});
    EXPECT_EQ(Loading().TargetScene(), "m2");
    // The rebuild reads the save again, proving that the switch to m2 was stored and not just held
    // in memory.
    Start();
    EXPECT_EQ(Progress().PlayerProgress().CurrentMapId, "m2");
}

}  // namespace
}  // namespace MetaTesting
