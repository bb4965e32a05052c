#include "match/view/ItemFace.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;

// A colour item's body with its face, timed by the shipped clip table.
class ItemFaceTest : public Testing::EngineTest {
protected:
    ItemFaceTest() : face(MakeFace(object)) {
        face.StartIdle(0);
        Frames(1);
    }
    static ItemFace& MakeFace(Engine::GameObject& object) {
        object.AddComponent<Engine::SpriteRenderer>().SetSize({0.62f, 0.62f});
        return ItemFace::AddTo(object);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    Engine::GameObject& object = *Engine::GameObject::Create("Item");
    ItemFace& face;
    Engine::SpriteRenderer& body = *object.GetComponent<Engine::SpriteRenderer>();
    Engine::RandomStream random{4};
};

// Coming to rest the face breathes up and down once (the idle's 2.4 s),
// keeping its width in the cell, then stands still at its size.
TEST_F(ItemFaceTest, ComingToRestItBreathesOnceKeepingItsWidthThenStandsStill) {
    EXPECT_EQ(face.Pose(), "idle");
    Seconds(0.6);
    EXPECT_FLOAT_EQ(body.Size().x, 0.62f);
    EXPECT_GT(body.Size().y, 0.62f);
    Seconds(1.9);
    EXPECT_FLOAT_EQ(body.Size().y, 0.62f);
    Seconds(2.4);
    EXPECT_FLOAT_EQ(body.Size().y, 0.62f) << "no second breath";
}

// A swipe that matched nothing squeezes it for the miss tap's length
// (0.45 s), then it rests again; selected, its eyes stay open until it rests.
TEST_F(ItemFaceTest, AMissTapPlaysItsLengthThenItRests) {
    face.PlayMissTap();
    Frames(1);
    EXPECT_EQ(face.Pose(), "miss_tap");
    Seconds(0.4);
    EXPECT_EQ(face.Pose(), "miss_tap");
    Seconds(0.1);
    EXPECT_EQ(face.Pose(), "idle");

    face.StartOpenEyesIdle();
    Frames(1);
    EXPECT_TRUE(face.IsOpenEyesIdle());
    Seconds(3);
    EXPECT_EQ(face.Pose(), "idle_open_eyes");
    face.StartIdle(0);
    EXPECT_FLOAT_EQ(body.Size().y, 0.62f) << "back to its size at once";
    EXPECT_FALSE(face.IsOpenEyesIdle());
}

// On a match its eyes open after the match's delay (0.15 s long), then one
// of the after-merge animations follows.
TEST_F(ItemFaceTest, OnAMatchTheEyesOpenThenAnAfterMergeFollows) {
    face.PlayMatch(0.2f, random);
    Seconds(0.15);
    EXPECT_NE(face.Pose(), "open_eyes");
    Seconds(0.1);
    EXPECT_EQ(face.Pose(), "open_eyes");
    Seconds(0.15);
    EXPECT_TRUE(face.Pose() == "after_merge_1" || face.Pose() == "after_merge_2") << face.Pose();
}

}  // namespace
