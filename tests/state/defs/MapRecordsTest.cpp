/*
 * Feeds small XML snippets to the map, quest, button, pet and task records and checks the fields
 * they hold afterwards. Some tests build a record by name and call Load on a node themselves,
 * others go through LoadRecord, which default-constructs the record first. Conditions are judged
 * against FakeConditionStates, and a test can fill in a level there to turn an unmet rule into a
 * met one. Broken entries are expected to throw out of Load.
 */
#include "state/defs/map/MapDataInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "state/map/MapElementsController.h"
#include "state/defs/map/MapPetDefs.h"
#include "state/defs/map/QuestInfo.h"
#include "state/defs/story/TaskInfo.h"
#include "tests/state/defs/FakeConditionStates.h"
#include "tests/state/defs/XmlText.h"

namespace {

using namespace Velmoran::State;
using Testing::LoadRecord;
using Testing::XmlText;

TEST(MapRecordsTest, MapKeepsZonesInDocumentOrderWithTheirLists) {
    XmlText xml(R"(<map id="map_01">
        <zones>
          <zone id="zone_02" unlock_condition_task_id="destroy_wall"><quest id="q2"/><task id="t3"/></zone>
          <zone id="zone_01"><level id="l1"/><quest id="q1"/><task id="t1"/><task id="t2"/></zone>
        </zones>
        <dialogue id="d1"/><dialogue id="d2"/><tutorial_level id="l1"/>
      </map>)");
    MapDataInfo map("map_01");
    map.Load(xml.node());
    EXPECT_EQ(map.Name, "map_01");
    ASSERT_EQ(map.MapZones.size(), 2u);
    // zone_02 is written first although it sorts after zone_01, so a container ordered by key
    // would fail here.
    EXPECT_EQ(map.MapZones.begin()->first, "zone_02");
    const ZoneInfo* zone1 = map.MapZones.Find("zone_01");
    ASSERT_NE(zone1, nullptr);
    EXPECT_EQ(zone1->Name, "zone_01");
    // An absent unlock attribute reads as an empty string.
    EXPECT_TRUE(zone1->ZoneUnlockConditionTaskId.empty());
    EXPECT_EQ(zone1->TaksIds, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(zone1->Levels, (std::vector<std::string>{"l1"}));
    EXPECT_EQ(map.MapZones.Find("zone_02")->ZoneUnlockConditionTaskId, "destroy_wall");
    EXPECT_EQ(map.Dialogues, (std::vector<std::string>{"d1", "d2"}));
    EXPECT_EQ(map.TutorialLevels, (std::vector<std::string>{"l1"}));

    // One task without an id fails the load of the whole map instead of being skipped.
    XmlText broken(R"(<map id="m"><zones><zone id="z"><task/></zone></zones></map>)");
    EXPECT_THROW(MapDataInfo("m").Load(broken.node()), std::exception);
}

TEST(MapRecordsTest, QuestWithoutConditionNeverAppearsWithAnEmptyOneAtOnce) {
    const Testing::FakeConditionStates states;
    XmlText without(R"(<quest id="q"/>)");
    XmlText empty(R"(<quest id="q"><condition/></quest>)");
    // The states are left unfilled, so only the presence of the condition element decides: absent
    // is never done, present but empty is done at once.
    EXPECT_FALSE(QuestInfo("q").Load(without.node()).AccessibilityCondition.IsDone(states));
    EXPECT_TRUE(QuestInfo("q").Load(empty.node()).AccessibilityCondition.IsDone(states));
}

TEST(MapRecordsTest, OnlyTheFirstRuleOfAButtonCountsAndTypesAreExact) {
    Testing::FakeConditionStates states;
    const auto rules = LoadRecord<MapElementsInfo>(R"(<map_elements>
        <element type="SHOP_BUTTON"><condition><level_condition id="l6" state="COMPLETED"/></condition></element>
        <element type="SHOP_BUTTON"><condition/></element>
        <element type="play_button"><condition><level_condition id="l6" state="COMPLETED"/></condition></element>
        <element type="8"/>
        <element type="DAILY_REWARD"><condition/></element>
      </map_elements>)");
    using Elements = MapElementsController::Elements;
    // Level l6 has no state yet, so the first SHOP_BUTTON rule is unmet. The second one, with its
    // empty condition, would be met, so a false result proves that the first match decides alone.
    EXPECT_FALSE(MapElementsController::IsReady(rules, Elements::SHOP_BUTTON, states));
    states.levels["l6"] = LevelState::COMPLETED;
    EXPECT_TRUE(MapElementsController::IsReady(rules, Elements::SHOP_BUTTON, states));
    // "play_button" is not a name, so that rule is type 0 and never applies; the numeric rule does.
    EXPECT_EQ(rules.MapElements[2].Type, Elements{});
    // Comparing addresses shows which element was picked: entry 3, written as type 8, and not
    // entry 2.
    EXPECT_EQ(MapElementsController::GetConditionInfo(rules, Elements::PLAY_BUTTON), &rules.MapElements[3].Condition);
    // Entry 3 has no condition element at all. Unlike a quest without one, the button is then
    // ready.
    EXPECT_TRUE(MapElementsController::IsReady(rules, Elements::PLAY_BUTTON, states));
    EXPECT_TRUE(MapElementsController::IsReady(rules, Elements::DAILY_REWARD, states));
    EXPECT_EQ(MapElementsController::GetConditionInfo(rules, Elements::CHESTS), nullptr);
    // A button that no rule mentions gets a null condition and still counts as ready.
    EXPECT_TRUE(MapElementsController::IsReady(rules, Elements::CHESTS, states));
}

TEST(MapRecordsTest, PetsWithTheirRulesAndPhrases) {
    const auto pets = LoadRecord<MapPetDefs>(R"(<map_pets>
        <pet id="owl"><show_condition/><phrases><phrases_condition/><phrase loc_key="pets/owl/1"/></phrases></pet>
        <other/><pet/></map_pets>)");
    // The foreign element is skipped, while the bare pet is kept with its defaults.
    ASSERT_EQ(pets.Pets.size(), 2u);
    EXPECT_EQ(pets.Pets[0].Id, "owl");
    // An element that is present but has no content is not empty in this sense; only an absent one
    // is, as the second pet shows.
    EXPECT_FALSE(pets.Pets[0].ShowCondition.IsEmpty());
    EXPECT_EQ(pets.Pets[0].PhrasesInfo.Phrases, (std::vector<std::string>{"pets/owl/1"}));
    EXPECT_TRUE(pets.Pets[1].ShowCondition.IsEmpty());
    EXPECT_TRUE(pets.Pets[1].PhrasesInfo.PhrasesCondition.IsEmpty());
    // A phrase needs its loc_key, although a pet may come without an id.
    EXPECT_THROW(LoadRecord<MapPetDefs>("<map_pets><pet><phrases><phrase/></phrases></pet></map_pets>"),
                 std::exception);
}

}  // namespace

namespace {

TEST(MapRecordsTest, TaskCostsAndPacingWithTheirDefaults) {
    const auto plain = Testing::LoadRecord<Velmoran::State::TaskInfo>(R"(<task id="t1"/>)");
    // A missing cost reads as -1, which stays distinct from a written 0.
    EXPECT_EQ(plain.ReqStars, -1);
    EXPECT_FLOAT_EQ(plain.AnimationDelay, 2.0f);
    EXPECT_FALSE(plain.IsTutorTask);
    EXPECT_EQ(plain.DefaulCustomizationViewIndex, -1);
    EXPECT_TRUE(plain.Reward.IsZero());

    const auto tutor = Testing::LoadRecord<Velmoran::State::TaskInfo>(
        R"(<task id="t2" req_stars="3" animation_delay="0.5" is_tutor_task="True"
              defaul_customization_view_index="1"><gold_reward hardCurrency="50"/></task>)");
    // Each value here differs from its default in the block above, so an attribute that was not
    // read would show up.
    EXPECT_EQ(tutor.ReqStars, 3);
    EXPECT_FLOAT_EQ(tutor.AnimationDelay, 0.5f);
    EXPECT_TRUE(tutor.IsTutorTask);
    EXPECT_EQ(tutor.DefaulCustomizationViewIndex, 1);
    EXPECT_EQ(tutor.Reward.HardCurrency(), 50);
}

}  // namespace
