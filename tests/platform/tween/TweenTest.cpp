/*
 * Drives tweens frame by frame and checks the values they write, the order of their callbacks and
 * how long they stay live. A tween is made through the Tweens functions, set up by chained calls,
 * and then moved on by Steps, at 0.05 s a step. Most expected positions come from linear easing:
 * the time run divided by the duration, times the distance. Callbacks write into the fixture's
 * journal, which shows both their order and their absence.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include "platform/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Vec3;
namespace Tweens = Engine::Tweens;
using Testing::ExpectNear;

using TweenTest = Testing::TweenTest;

// Making a tween runs nothing: before the first step there is no start callback and IsPlaying is
// false. The first step already moves the object, so two steps give 0.1 / 0.5 of 10, which is 2.
TEST_F(TweenTest, AMoveStartsOnTheNextFrameAndEndsExactlyOnItsValue) {
    auto tween = Tweens::LocalMove(*object_, {10, 0, 0}, 0.5f);
    tween->SetEase(Ease::Linear).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(tween->IsPlaying());

    Steps(2);
    ExpectNear(object_->LocalPosition(), {2, 0, 0});
    EXPECT_TRUE(tween->IsPlaying());
    Steps(8);
    // The tolerance is 0: the last step has to write the end value itself, not a sum of steps that
    // comes close to it.
    ExpectNear(object_->LocalPosition(), {10, 0, 0}, 0);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());  // killed once complete
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

// The start value is read when the 0.2 s delay runs out, not when the tween is made. The object is
// at 5 by then, so half of the 0.5 s later it has covered half of the way from 5 to 10, which is
// 7.5.
TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenTheDelayIsOver) {
    auto tween = Tweens::LocalMove(*object_, {10, 0, 0}, 0.5f);
    tween->SetEase(Ease::Linear).SetDelay(0.2f).OnStart(Note("start"));
    Steps(2);
    object_->SetLocalPosition({5, 0, 0});  // moved while the tween waits
    Steps(2);
    EXPECT_EQ(Journal(), std::vector<std::string>{"start"});
    ExpectNear(object_->LocalPosition(), {5, 0, 0});
    Steps(5);
    ExpectNear(object_->LocalPosition(), {7.5f, 0, 0});
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
    struct Case {
        LoopType type;
        // After 0.5 s the second loop is 0.1 s old, a quarter done: Restart is at 2.5 again, Yoyo
        // is on its way back at 7.5. Three loops are an odd number, so both types end on 10.
        float after6, after10, after24;  // x after 0.3, 0.5 and 1.2 s of loops of 0.4 s
    };
    const Case cases[] = {{LoopType::Restart, 7.5f, 2.5f, 10.0f}, {LoopType::Yoyo, 7.5f, 7.5f, 10.0f}};
    for (const auto& c : cases) {
        auto object = Engine::GameObject::Create("Looped");
        Tweens::LocalMove(*object, {10, 0, 0}, 0.4f)->SetEase(Ease::Linear).SetLoops(3, c.type);
        Steps(6);
        EXPECT_NEAR(object->LocalPosition().x, c.after6, 1e-4);
        Steps(4);
        EXPECT_NEAR(object->LocalPosition().x, c.after10, 1e-4);
        Steps(14);
        EXPECT_NEAR(object->LocalPosition().x, c.after24, 1e-4);
    }
}

// With two loops the second one runs backwards, so the tween finishes at 0 after 0.8 s and not on
// the value it was given.
TEST_F(TweenTest, AYoyoGoesBackToItsStartOnEvenLoops) {
    Tweens::LocalMove(*object_, {10, 0, 0}, 0.4f)->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Steps(10);
    ExpectNear(object_->LocalPosition(), {7.5f, 0, 0});
    Steps(6);
    ExpectNear(object_->LocalPosition(), {0, 0, 0});
}

TEST_F(TweenTest, AnEndlessTweenLoopsUntilKilled) {
    auto tween = Tweens::LocalMove(*object_, {10, 0, 0}, 0.2f);
    tween->SetEase(Ease::Linear).SetLoops(Engine::Tween::kEndless).OnComplete(Note("complete"));
    // A loop takes 4 steps, so 101 steps are 25 whole loops and one step more: a quarter of 10.
    // Kill then leaves the object there and does not count as completion.
    Steps(101);
    ExpectNear(object_->LocalPosition(), {2.5f, 0, 0});
    EXPECT_TRUE(tween->IsPlaying());
    tween->Kill();
    Steps(1);
    ExpectNear(object_->LocalPosition(), {2.5f, 0, 0});
    EXPECT_TRUE(Journal().empty());
}

// The first step moves both by 0.05. With the time scale at 0 only the unscaled tween gets the
// next ten steps, which brings it to 0.55.
TEST_F(TweenTest, ScaledTweensStopWithTheClockAndUnscaledOnesGoOn) {
    auto scaled = Engine::GameObject::Create("Scaled");
    Tweens::LocalMove(*scaled, {1, 0, 0}, 1)->SetEase(Ease::Linear);
    Tweens::LocalMove(*object_, {1, 0, 0}, 1)->SetEase(Ease::Linear).SetUnscaledTime();
    Steps(1);
    Engine::Time::SetTimeScale(0);
    Steps(10);
    EXPECT_NEAR(scaled->LocalPosition().x, 0.05f, 1e-5);
    EXPECT_NEAR(object_->LocalPosition().x, 0.55f, 1e-5);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillCanCompleteFirst) {
    auto moved = Tweens::LocalMove(*object_, {4, 0, 0}, 1);
    moved->OnComplete(Note("complete")).OnKill(Note("kill"));
    // No step has run yet: Complete writes the end value and calls both callbacks at once.
    moved->Complete();
    ExpectNear(object_->LocalPosition(), {4, 0, 0});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"complete", "kill"}));

    auto other = Engine::GameObject::Create("Other");
    auto left = Tweens::LocalMove(*other, {4, 0, 0}, 1);
    left->SetEase(Ease::Linear).SetAutoKill(false);
    Steps(5);
    // A plain Kill leaves the value where it was, a quarter of the way after 0.25 s; Kill(true)
    // below writes the end value first.
    left->Kill();
    ExpectNear(other->LocalPosition(), {1, 0, 0});
    auto finished = Tweens::LocalMove(*other, {-4, 0, 0}, 1);
    finished->Kill(true);
    ExpectNear(other->LocalPosition(), {-4, 0, 0});
}

// A tween kept after its end still counts for IsTweening, so that call does not tell whether a
// value is still changing.
TEST_F(TweenTest, WithAutoKillOffAFinishedTweenStaysLive) {
    auto tween = Tweens::LocalMove(*object_, {1, 0, 0}, 0.1f);
    tween->SetAutoKill(false);
    Steps(5);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive());
    EXPECT_TRUE(Tweens::IsTweening(*object_));
}

TEST_F(TweenTest, TweensAreFoundAndKilledByTarget) {
    auto other = Engine::GameObject::Create("Other");
    Tweens::LocalMove(*object_, {1, 0, 0}, 1)->OnKill(Note("move killed"));
    Tweens::Scale(*object_, 2, 1);
    Tweens::LocalMove(*other, {1, 0, 0}, 1);
    EXPECT_TRUE(Tweens::IsTweening(*object_));
    // Tweens that have not had their first step are counted too, although IsPlaying is still false
    // for a tween at that point.
    EXPECT_EQ(Tweens::PlayingCount(), 3);

    // The result is the number of tweens killed, here the move and the scale. Passing true
    // completes them first, which is why the scale reads 2 without a step.
    EXPECT_EQ(Tweens::Kill(*object_, true), 2);
    EXPECT_FALSE(Tweens::IsTweening(*object_));
    EXPECT_TRUE(Tweens::IsTweening(*other));
    ExpectNear(object_->LocalScale(), {2, 2, 2});
    EXPECT_EQ(Journal(), std::vector<std::string>{"move killed"});
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, ATweenOnADestroyedTargetIsDroppedQuietly) {
    auto tween = Tweens::LocalMove(*object_, {1, 0, 0}, 1);
    tween->SetId("slide").OnKill(Note("kill"));
    Steps(2);
    // The fixture's shared pointer keeps the object's memory, so it can still be asked about after
    // it is destroyed. The tween ends with its kill callback and logs nothing.
    Engine::Destroy(*object_);
    Steps(3);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(Journal(), std::vector<std::string>{"kill"});
    EXPECT_TRUE(Logged().empty());
    EXPECT_FALSE(Tweens::IsTweening(*object_));
}

// From 350 to 10 the short way is 20 degrees forward, and the result stays at 370 instead of
// wrapping to 10. BeyondFull takes 360 as a real distance; the short way to it from 0 would be no
// turn.
TEST_F(TweenTest, RotationsGoTheShortWayOrBeyondAFullTurn) {
    object_->SetLocalRotation(350);
    Tweens::LocalRotate(*object_, 10, 0.1f);
    auto spun = Engine::GameObject::Create("Spun");
    Tweens::LocalRotate(*spun, 360, 0.1f, Tweens::RotateMode::BeyondFull)->SetEase(Ease::Linear);
    Steps(1);
    EXPECT_NEAR(spun->LocalRotation(), 180, 1e-3);
    Steps(1);
    EXPECT_NEAR(object_->LocalRotation(), 370, 1e-3);
    EXPECT_NEAR(spun->LocalRotation(), 360, 1e-3);
}

TEST_F(TweenTest, AnyValueTweensThroughItsGetterAndSetter) {
    auto shown = std::make_shared<int>(10);
    // Both lambdas hold the shared pointer, so the value lives as long as the tween can call them.
    Tweens::To<int>([shown] { return *shown; }, [shown](int v) { *shown = v; }, 20, 1)->SetEase(Ease::Linear);
    Steps(5);
    EXPECT_EQ(*shown, 13);  // 12.5 rounds away from zero
    Steps(15);
    EXPECT_EQ(*shown, 20);
}

}  // namespace

namespace {

TEST_F(TweenTest, RunningUntilIdlePlaysTweensToTheirEndButNotEndlessOnes) {
    Tweens::LocalMove(*object_, {10, 0, 0}, 0.5f);
    Tweens::Scale(*object_, 2, 0.1f)->SetLoops(Engine::Tween::kEndless);
    // An endless tween does not keep the runtime from being idle: the call returns true with the
    // scale tween still counted as playing.
    EXPECT_TRUE(runtime().RunUntilIdle());
    ExpectNear(object_->LocalPosition(), {10, 0, 0}, 0);
    EXPECT_EQ(Tweens::PlayingCount(), 1);
}

}  // namespace
