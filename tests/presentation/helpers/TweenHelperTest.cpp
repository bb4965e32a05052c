/*
 * Runs tweens on a simulated clock and checks what they leave on their targets: scale, position,
 * text and alpha. Tests usually look once while a tween is under way and once a little after its
 * end, so that both the movement and the exact final value are covered. The sequence tests also
 * check what remains of a tween that is cut short, and the log written when tweens are still
 * playing at a scene change.
 */
#include "presentation/helpers/TweenHelper.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "presentation/helpers/TweenShortcuts.h"
#include "tests/core/logging/LoggingTest.h"

namespace Testing {
namespace {

using Quenzal::Common::TweenHelper;
using Tovask::Helpers::TweenShortcuts;

class TweenHelperTest : public LoggingTest {
protected:
    // Made anew for each test and held until its end, so the tweened object outlives the time the
    // test runs.
    std::shared_ptr<Engine::GameObject> object = Engine::GameObject::Create("Item");
};

TEST_F(TweenHelperTest, ResettingASequenceCompletesItWithOrWithoutItsCallbacks) {
    EXPECT_EQ(TweenHelper::ResetSequence(nullptr), nullptr);
    struct Case {
        bool complete, withCallbacks;
        float scale;
        int callbacks;
    };
    // Completing jumps to the final scale 2, and the callback at 0.5 counts just when callbacks
    // are asked for. Without completing, the scale stays 1, as no frame has run yet.
    for (Case c : {Case{true, false, 2, 0}, Case{true, true, 2, 1}, Case{false, false, 1, 0}}) {
        object->SetLocalScale({1, 1, 1});
        int called = 0;
        auto seq = TweenHelper::CreateSequence();
        seq->Append(Engine::Tweens::Scale(*object, 2.0f, 1));
        seq->InsertCallback(0.5f, [&] { ++called; });
        EXPECT_EQ(TweenHelper::ResetSequence(seq, c.complete, c.withCallbacks), nullptr);
        EXPECT_FALSE(seq->IsActive());
        // Extra frames show that the reset sequence neither moves the object nor fires its
        // callback later.
        Frames(3);
        EXPECT_FLOAT_EQ(object->LocalScale().x, c.scale);
        EXPECT_EQ(called, c.callbacks);
    }
}

TEST_F(TweenHelperTest, TheClickAnimationEndsAtItsNormalSize) {
    TweenHelper::PlayClickAnimation(*object);
    // After 0.3 s the scale may be anywhere between 0.9 and 1.1; after 0.7 s in all it must be
    // exactly 1 again.
    runtime().RunFor(0.3);
    EXPECT_GT(object->LocalScale().x, 0.9f);
    EXPECT_LT(object->LocalScale().x, 1.1f);
    runtime().RunFor(0.4);
    EXPECT_FLOAT_EQ(object->LocalScale().x, 1);
}

TEST_F(TweenHelperTest, SendItemToMovesOntoTheTargetAndTakesItsScale) {
    auto end = Engine::GameObject::Create("End");
    end->SetPosition({10, 5, 0});
    end->SetLocalScale({2, 2, 1});
    auto mid = Engine::GameObject::Create("Mid");
    mid->SetPosition({5, 10, 0});
    auto seq = TweenHelper::CreateSequence();
    TweenHelper::SendItemTo(*seq, *object, *end, mid.get(), 2);
    // Still on the way at 0.5 s; by 1.1 s the item must be exactly on the target with the target's
    // scale of 2.
    runtime().RunFor(0.5);
    EXPECT_NE(object->Position(), end->Position());
    runtime().RunFor(0.6);
    EXPECT_EQ(object->Position(), end->Position());
    EXPECT_FLOAT_EQ(object->LocalScale().x, 2);
}

TEST_F(TweenHelperTest, PlayingTweensAreReportedAndKilledBeforeANewScene) {
    // Ten seconds long, so it is still playing after one frame. Its id is what the log line must
    // show.
    Engine::Tweens::Scale(*object, 3.0f, 10)->SetId("grow");
    Frames(1);
    TweenHelper::CheckSequences(Velmoran::State::SceneTypes::Map);
    EXPECT_TRUE(LoggedContaining("Found playing tweens while load new scene:"));
    EXPECT_TRUE(LoggedContaining("Playing tween: 'grow'"));
    EXPECT_TRUE(Engine::Tweens::Live().empty());
}

TEST_F(TweenHelperTest, IntegerTextsCountFromWhatTheyShowOrFromZero) {
    auto& label = object->AddComponent<Engine::Label>();
    // This text is not a number, so the count starts from 0 and, with linear easing, shows 5
    // halfway to 10.
    label.SetText("abc");
    TweenShortcuts::DOIntText(label, 10, 1)->SetEase(Engine::Ease::Linear);
    runtime().RunFor(0.5);
    EXPECT_EQ(label.Text(), "5");
    runtime().RunFor(0.6);
    EXPECT_EQ(label.Text(), "10");

    TweenShortcuts::DOIntText(label, 20, 1);
    runtime().RunFor(1.1);
    EXPECT_EQ(label.Text(), "20");

    // This form is given its start as well: it counts from 1 to 3 in 0.5 s and puts the number in
    // place of {0}, ending at "x3".
    TweenShortcuts::DOIntText(label, 1, 3, 0.5f, "x{0}");
    runtime().RunFor(0.6);
    EXPECT_EQ(label.Text(), "x3");
}

TEST_F(TweenHelperTest, SpritesAndSkeletonsFadeAndTakeAlphasKeepingTheirColourSkippingAbsentOnes) {
    const Engine::Color red{1, 0, 0, 1};
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    for (const char* name : {"A", "B", "Gone"}) {
        // The pointer that Create returns is dropped at once, so the child lives on through its
        // parent.
        auto& sprite = Engine::GameObject::Create(name, object.get())->AddComponent<Engine::SpriteRenderer>();
        sprite.SetColor(red);
        sprites.emplace_back(&sprite);
    }
    // The list keeps its reference to the destroyed sprite, so both the fade and SetAlpha below
    // meet an absent entry and must pass over it.
    Engine::Destroy(sprites[2]->Object());
    auto& skeleton = object->AddComponent<Engine::SkeletonAnimation>();

    TweenShortcuts::DOFade(sprites, 0.2f, 0.5f);
    auto skeletonFade = TweenShortcuts::DOFade(skeleton, 0, 1);
    // The target's key is the address of the Component part, which can differ from that of the
    // whole object, hence the cast to Component before the one to void.
    EXPECT_EQ(skeletonFade->Target().Key(), static_cast<const void*>(static_cast<Engine::Component*>(&skeleton)));
    runtime().RunFor(0.6);
    for (int i : {0, 1}) {
        // Setting alpha back to 1 leaves just the colour to compare with red.
        EXPECT_EQ(sprites[i]->GetColor().WithAlpha(1), red);
        EXPECT_FLOAT_EQ(sprites[i]->Alpha(), 0.2f);
    }
    // The skeleton fades over 1 s, so at 0.6 s it is still visible and at 1.1 s it is at 0.
    EXPECT_GT(skeleton.Alpha(), 0);
    runtime().RunFor(0.5);
    EXPECT_FLOAT_EQ(skeleton.Alpha(), 0);

    TweenShortcuts::SetAlpha(sprites, 0.7f);
    for (int i : {0, 1}) EXPECT_EQ(sprites[i]->GetColor(), red.WithAlpha(0.7f));
}

}  // namespace
}  // namespace Testing
