#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "map/MapCharacterAnimation.h"
#include "map/MapIconsCatalog.h"
#include "platform/GameObject.h"
#include "platform/animation/SkeletonAnimation.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Velmoran::Game::Map::MapCharacterAnimation;
using Velmoran::Game::Map::MapIconsCatalog;

TEST(MapIconsCatalog, IconsAreFoundByNameAndAMissingOrTwiceNamedOneIsAnError) {
    const MapIconsCatalog icons({"map/tasks/fix_house", "map/tasks/fix_house_1", "lone"});
    EXPECT_EQ(icons.GetIconById("fix_house"), "map/tasks/fix_house");
    EXPECT_EQ(icons.GetIconById("fix_house_1"), "map/tasks/fix_house_1");
    EXPECT_EQ(icons.GetIconById("lone"), "lone");
    try {
        icons.GetIconById("fix_bakery");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cant find sprite icon for task id: fix_bakery");
    }
    const MapIconsCatalog twice({"a/house", "b/house"});
    EXPECT_THROW(twice.TryInitTaskSpritesDict(), std::runtime_error);
}

class MapCharacterTest : public EngineTest {};

// "Map/Character": wave 0.8 s, idle 2 s.
TEST_F(MapCharacterTest, ATapPlaysTheClickAnimationFromItsStartThenLoopsTheIdleOne) {
    auto& object = *Engine::GameObject::Create("Villager");
    auto& skeleton = object.AddComponent<Engine::SkeletonAnimation>();
    skeleton.SetClipSet("Map/Character");
    auto& character = object.AddComponent<MapCharacterAnimation>();
    character.clickAnimation = "wave";
    character.idleAnimation = "idle";
    EXPECT_EQ(character.GetSortingLayerName(), "map_characters");
    character.OnPointerClick({});
    Frames(30);  // 0.5 s
    character.OnPointerClick({});  // again, from the start
    Frames(30);
    EXPECT_EQ(skeleton.Current(0)->animation, "wave");
    Frames(20);
    EXPECT_EQ(skeleton.Current(0)->animation, "idle");
    EXPECT_TRUE(skeleton.Current(0)->loop);
}

}  // namespace
}  // namespace Testing
