/*
 * Covers two halves of template loading. The static selectors work out from the definitions which
 * ids a level needs, following dependents and spawned blockers. The Start methods then turn ids
 * into pending loads that finish over later frames and land in a map by id. Tests therefore look
 * at the pending operations before running frames and at the maps afterwards.
 */
#include "state/templates/TemplatesController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/Resources.h"
#include "tests/state/MetaStateTest.h"

namespace MetaTesting {
namespace {

using Velmoran::State::TemplatesController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One level that needs a little of everything: dependent field items, a
// blank start item, blockers that spawn each other in a cycle, a blocker
// spawned by a field item's own blocker definition, two tutorials of which
// one is another level's.
constexpr const char* kDefs = R"(
    <common max_lives="5"><level_rewards/><fortune_wheel/><win_streak/><piggy_bank/><welcome_back/><difficulty_adjustment/><anomalies>
      <anomaly id="ice_2" spawn_cell_anomaly_id="ice_1"/>
      <anomaly id="ice_1"><spawn_cell_anomaly id="ice_2"/></anomaly>
      <anomaly id="button_lvl3" spawn_cell_anomaly_id="grass"/>
    </anomalies></common>
    <levels><level id="a" level_scene_id="s">
      <goals><match_item item_id="red" count="10"/><break_anomaly id="ice_2" count="3"/></goals>
      <level_settings moves_count="5"><field_items><match_item item_id="button_lvl3"/><item_anomaly id="bubble"/></field_items></level_settings>
      <startup_items><item id="yarn_ball_tied" col="0" row="0"/><item id=" " col="1" row="0"/>
        <item_anomaly id="cake" col="0" row="0"/><item_anomaly id="" col="1" row="0"/></startup_items>
      <anomalies><cell_anomaly id="ice_2" col="0" row="0"/></anomalies>
    </level></levels>
    <level_scenes><level_scene id="s" scene_name="Match"><variants><background id="bg1"/></variants></level_scene></level_scenes>
    <tutorials><tutorial id="t1" level_id="a"/><tutorial id="t2" level_id="b"/></tutorials>
    <maps><map id="m1"><zones><zone id="z1"/></zones></map></maps>)";

class TemplatesControllerTest : public MetaStateTest {
protected:
    TemplatesControllerTest() {
        // The definitions have to be in place before Start(), since the game state is started on
        // them.
        UseDefs(kDefs);
        Start();
        // Gives bomb and cake something to load, while an id such as "ghost" has no template
        // registered here. Each path is a string literal, so the pointer captured by the lambda
        // stays valid after the loop.
        for (const char* path : {"Prefabs/Level/FieldItems/bomb", "Prefabs/Level/ItemAnomalies/cake"})
            Engine::Resources::RegisterTemplate(path, [path] { return Engine::GameObject::CreateTemplate(path); });
    }
    static TemplatesController& Templates() { return *TemplatesController::Instance(); }
    static const Velmoran::State::LevelInfo& Level() {
        return *Velmoran::State::DefsController::Instance()->GetLevelInfoById("a");
    }
};

TEST_F(TemplatesControllerTest, ALevelNeedsItsItemsWithTheirDependentsTheBlockersTheySpawnItsTutorialsAndOneBackground) {
    // The level names only button_lvl3 and yarn_ball_tied. The lower buttons and the plain yarn
    // ball follow as their dependents, and the bat, bomb, lamp and rockets are selected without
    // being named in these definitions. The blank start item adds nothing, and each id appears
    // once, in sorted order.
    EXPECT_THAT(TemplatesController::SelectAllFieldItemIds(Level()),
                ElementsAre("bat", "bomb", "button", "button_lvl2", "button_lvl3", "lamp", "rocket_h", "rocket_v",
                            "yarn_ball", "yarn_ball_tied"));
    // ice_2 spawns ice_1, which spawns ice_2 again, so the search has to stop at ids it already
    // holds or it would never end. Grass is reached through the blocker definition that carries
    // the id of the field item button_lvl3.
    EXPECT_THAT(TemplatesController::SelectAllCellAnomalyIds(Level()), ElementsAre("grass", "ice_1", "ice_2"));
    // One comes from the level's field items and one from its start items; the entry with an empty
    // id is skipped.
    EXPECT_THAT(TemplatesController::SelectAllItemAnomalyIds(Level()), ElementsAre("bubble", "cake"));
    EXPECT_THAT(TemplatesController::SelectGoalsItemIconIds(Level()), ElementsAre("ice_2", "red"));
    EXPECT_THAT(TemplatesController::SelectLevelTutorialsIds(Level()), ElementsAre("t1"));
    EXPECT_THAT(TemplatesController::SelectLevelBackgroundsIds(Level()), ElementsAre("bg1"));
}

// The board and the tutorial are made from the definitions; a level run
// asks for no template of theirs.
TEST_F(TemplatesControllerTest, ALevelRunAsksForItsGoalIconsAndItsBackgroundOnly) {
    // No frame is run in this test, so whatever was asked for is still pending and can be found by
    // its path.
    Templates().StartPrecacheLevelTemplates(Level());

    for (const char* path : {"Prefabs/Level/ItemIcons/red", "Prefabs/Level/ItemIcons/ice_2",
                             "Prefabs/Level/Backgrounds/bg1"})
        EXPECT_TRUE(Templates().HasActiveOperationWithPath(path)) << path;
    // The bomb and the cake do have templates registered, so they are absent because nobody asked,
    // not because they could not be loaded.
    for (const char* path : {"Prefabs/Level/FieldItems/bomb", "Prefabs/Level/CellAnomalies/ice_2",
                             "Prefabs/Level/ItemAnomalies/cake", "Prefabs/Level/Tutorials/t1"})
        EXPECT_FALSE(Templates().HasActiveOperationWithPath(path)) << path;
}

TEST_F(TemplatesControllerTest, EachTemplateLoadsOnceAndAMissingOneIsLoggedAndSkipped) {
    Templates().StartPrecacheFieldItems({"bomb", "ghost"});
    // Repeats a request whose load is still pending, which must not start a second one.
    Templates().StartPrecacheFieldItems({"bomb"});
    EXPECT_TRUE(Templates().HasActiveOperationWithPath("Prefabs/Level/FieldItems/bomb"));
    EXPECT_FALSE(Templates().HasActiveOperationWithPath(""));
    // Loads finish only as frames pass. Afterwards the missing template leaves no entry in the
    // map, just one logged error.
    Frames(2);

    EXPECT_FALSE(Templates().IsAnyOperationActive());
    ASSERT_EQ(Templates().FieldItems().size(), 1u);
    EXPECT_EQ(Templates().FieldItems().at("bomb")->Name(), "Prefabs/Level/FieldItems/bomb");
    EXPECT_EQ(ErrorsLogged("StartPrecasheTemplates. Failed load GameObject with id = 'ghost' from resource at path = "
                           "'Prefabs/Level/FieldItems/ghost'"),
              1u);
    // The bomb is now in the map, so a further request starts no operation.
    Templates().StartPrecacheFieldItems({"bomb"});
    EXPECT_FALSE(Templates().IsAnyOperationActive());
}

TEST_F(TemplatesControllerTest, AClearEmptiesEveryMapAndDropsTheLoadsStillPending) {
    Templates().StartPrecacheItemAnomalies({"cake"});
    Frames(2);
    ASSERT_EQ(Templates().ItemAnomalies().size(), 1u);

    // Leaves one template loaded and another still pending, so the clear has to deal with both.
    Templates().StartPrecacheFieldItems({"bomb"});
    Templates().ClearCache();
    EXPECT_FALSE(Templates().IsAnyOperationActive());
    // Frames after the clear show that the dropped load does not arrive late and refill the map.
    Frames(2);

    EXPECT_THAT(Templates().ItemAnomalies(), IsEmpty());
    EXPECT_THAT(Templates().FieldItems(), IsEmpty());
    // Neither loaded nor pending any more, the bomb can be requested again and starts a new load.
    Templates().StartPrecacheFieldItems({"bomb"});
    EXPECT_TRUE(Templates().IsAnyOperationActive());
}

TEST_F(TemplatesControllerTest, WithoutALevelRunThePrecacheLoadsNothing) {
    // The game state is running but no level has been started, so there is no level to take ids
    // from.
    Templates().StartPrecache();
    EXPECT_FALSE(Templates().IsAnyOperationActive());
}

}  // namespace
}  // namespace MetaTesting
