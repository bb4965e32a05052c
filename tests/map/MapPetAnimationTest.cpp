/*
 * Drives the pet's tap, idle and flight animations on a bare object and checks, frame by frame,
 * which clip plays on track 0. The fixture builds the skeleton and the pet; each test then calls
 * the pet, advances frames and reads the clip's name back.
 */
#include "map/MapPetAnimation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/GameObject.h"
#include "platform/animation/SkeletonAnimation.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Velmoran::Game::Map::MapPetAnimation;

// "Map/Pet": click_out 0.4 s, click_idle 1.2 s, click_back 0.4 s, flying 1 s.
class MapPetAnimationTest : public EngineTest {
protected:
    MapPetAnimationTest() {
        auto& object = *Engine::GameObject::Create("Pet");
        skeleton = &object.AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetClipSet("Map/Pet");
        pet = &object.AddComponent<MapPetAnimation>();
        pet->skeletonAnimation = skeleton;
    }
    // With no entry on track 0 this gives an empty name, which the hidden-pet test expects.
    std::string Playing() const { return skeleton->Current(0) ? skeleton->Current(0)->animation : ""; }
    bool Idles() const { return Playing().starts_with("idle_"); }

    Engine::SkeletonAnimation* skeleton = nullptr;
    MapPetAnimation* pet = nullptr;
};

TEST_F(MapPetAnimationTest, ATapPlaysOutIdleAndBackThenIdlesAndASecondTapSendsItBackAtOnce) {
    pet->PlayClick();
    Frames(2);
    EXPECT_EQ(Playing(), "click_out");
    Frames(24);
    EXPECT_EQ(Playing(), "click_idle");
    // 26 frames have outlasted the 0.4 s click_out but not the 1.2 s click_idle, so this tap cuts
    // the idle short.
    pet->PlayClick();
    Frames(2);
    EXPECT_EQ(Playing(), "click_back");
    Frames(24);
    EXPECT_TRUE(Idles()) << Playing();
}

TEST_F(MapPetAnimationTest, ItIdlesThroughItsIdlesAndFliesOnceThenHoversWithoutEnd) {
    std::set<std::string> idles;
    pet->PlayIdle();
    for (int i = 0; i < 60 * 60; ++i) {
        Frames(1);
        idles.insert(Playing());
    }
    // Names were gathered on every frame, so a missing idle, another clip or a frame with none
    // fails this.
    EXPECT_EQ(idles, (std::set<std::string>{"idle_01", "idle_02_mashet", "idle_03", "idle_04"}));
    pet->PlayFly();
    Frames(2);
    EXPECT_EQ(Playing(), "flying");
    Frames(62);
    EXPECT_EQ(Playing(), "flying_idle");
    EXPECT_TRUE(skeleton->Current(0)->loop);
    Frames(300);
    EXPECT_EQ(Playing(), "flying_idle");
}

TEST_F(MapPetAnimationTest, AHiddenPetPlaysNothing) {
    pet->Object().SetActive(false);
    pet->PlayClick();
    // The tap made while hidden must not start late on return.
    pet->Object().SetActive(true);
    Frames(5);
    EXPECT_EQ(Playing(), "");
}

}  // namespace
}  // namespace Testing
