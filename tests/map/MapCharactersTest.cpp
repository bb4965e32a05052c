/*
 * Tests the map's small living parts: the lookup of task icons, a villager's reaction to a tap,
 * idle animations taking turns, and the speech bubble's rhythm. The timed tests run counted frames
 * of 1/60 s and then look at the current animation or the last trigger. Their sample tables are
 * cumulative, each row starting where the one before it ended.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "map/MapCharacterAnimation.h"
#include "map/MapCharacterAnimations.h"
#include "map/MapCharacterRandomDialogue.h"
#include "map/MapIconsCatalog.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Velmoran::Game::Map::MapCharacterAnimation;
using Velmoran::Game::Map::MapCharacterAnimations;
using Velmoran::Game::Map::MapCharacterRandomDialogue;
using Velmoran::Game::Map::MapIconsCatalog;

// An icon's name is what follows the last slash, or the whole path without one, and it has to
// match entirely: fix_house does not find fix_house_1.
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
    // Different folders, same name. Constructing such a catalogue is allowed; the error comes when
    // the lookup table is built.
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
    // One second after the first tap. That wave would have ended at 0.8 s; the one restarted at
    // 0.5 s lasts until 1.3 s, and the next 20 frames pass that.
    Frames(30);
    EXPECT_EQ(skeleton.Current(0)->animation, "wave");
    Frames(20);
    EXPECT_EQ(skeleton.Current(0)->animation, "idle");
    EXPECT_TRUE(skeleton.Current(0)->loop);
}

// "Map/Character": idle 2 s, jump 0.6 s; each plays one cycle, then the next.
TEST_F(MapCharacterTest, IdleAnimationsTakeTurnsAndResumeWithTheNextAfterADisable) {
    auto& object = *Engine::GameObject::Create("OldMan");
    auto& skeleton = object.AddComponent<Engine::SkeletonAnimation>();
    skeleton.SetClipSet("Map/Character");
    object.AddComponent<MapCharacterAnimations>().idleAnimations = {"idle", "jump"};
    struct Sample {
        int frames;
        const char* playing;
    };
    // In total 2, 123, 159 and 219 frames: idle fills the first 120, jump the next 36, and the
    // second idle lasts until about 276.
    const std::vector<Sample> samples{{2, "idle"}, {121, "jump"}, {36, "idle"}, {60, "idle"}};
    for (const Sample& s : samples) {
        Frames(s.frames);
        EXPECT_EQ(skeleton.Current(0)->animation, s.playing) << s.frames;
    }
    // Switched off in the middle of idle, which is neither finished nor begun again: the turn
    // passes to jump.
    object.SetActive(false);
    object.SetActive(true);
    Frames(2);
    EXPECT_EQ(skeleton.Current(0)->animation, "jump");
}

// One pass: 1 s, the line shows for 3.5 s, 5 s hidden.
TEST_F(MapCharacterTest, TheSpeechBubbleShowsALineAfterASecondAndHidesItThreeAndAHalfSecondsLater) {
    auto& object = *Engine::GameObject::Create("Bubble");
    auto& animator = object.AddComponent<Engine::Animator>();
    auto& bubble = object.AddComponent<MapCharacterRandomDialogue>();
    bubble.phrasesBubleAnimator = &animator;
    bubble.InitAndShow({"pets/owl/1"});
    bubble.InitAndShow({"pets/owl/2"});  // once only
    const auto last = [&] { return animator.Calls().empty() ? std::string("-") : animator.Calls().back(); };
    struct Sample {
        int frames;
        std::string last;
    };
    // In total about 0.9, 1.1, 4.6, 9.6 and 10.6 s: the line shows at 1 s, hides at 4.5 s, and the
    // next pass, begun at 9.5 s, shows at 10.5 s.
    const std::vector<Sample> samples{{55, "-"}, {10, "SetTrigger show"}, {210, "SetTrigger hide"},
                                      {300, "SetTrigger hide"}, {60, "SetTrigger show"}};
    for (const Sample& s : samples) {
        Frames(s.frames);
        EXPECT_EQ(last(), s.last) << s.frames;
    }
    bubble.StopPhrases();
    Frames(600);
    // Three triggers had come before the stop. Left running, the bubble would hide at 14 s and
    // show again at 20 s, making five; four means no new pass began.
    EXPECT_EQ(animator.Calls().size(), 4u);
}

}  // namespace
}  // namespace Testing
