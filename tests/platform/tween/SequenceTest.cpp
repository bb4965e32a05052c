/*
 * Plays sequences of tweens and callbacks on 0.05 s frames and compares both the object's values
 * and the order of the journal. The tests cover normal playback, early completion and kills,
 * restart and yoyo loops, easing and delay of the whole timeline, and entries that are refused.
 * Entries are added before the first step, because a started sequence takes no more.
 */
#include "platform/tween/Sequence.h"

#include <gtest/gtest.h>

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenFixture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Vec3;
namespace Tweens = Engine::Tweens;
using Strings = std::vector<std::string>;
using Testing::ExpectNear;

class SequenceTest : public Testing::TweenTest {
protected:
    // Slide right 0.2 s with a grow joined to it, a 0.1 s pause, slide up 0.2 s;
    // callbacks at 0, 0.1, the end of the pause (0.3) and the end (0.5).
    Engine::SequenceHandle Slide() {
        // Append works from the current end, whereas InsertCallback takes a time of its own.
        // "paused" thus lands at 0.2 + 0.1 = 0.3, and the two inserted callbacks stay at 0 and 0.1
        // although they are added after the second move.
        auto seq = Tweens::NewSequence();
        seq->Append(Linear(Tweens::LocalMove(*object_, {2, 0, 0}, 0.2f)))
            .Join(Linear(Tweens::Scale(*object_, 3, 0.2f)))
            .AppendInterval(0.1f)
            .AppendCallback(Note("paused"))
            .Append(Linear(Tweens::LocalMove(*object_, {2, 4, 0}, 0.2f)))
            .InsertCallback(0, Note("at 0"))
            .InsertCallback(0.1f, Note("at 0.1"))
            .AppendCallback(Note("end"));
        seq->OnComplete(Note("complete")).OnKill(Note("kill"));
        return seq;
    }
    // Keeps expected values proportional to time; the default ease would already be at 0.75 half
    // way through. Returning the handle lets the call wrap a tween in place.
    static Engine::TweenHandle Linear(Engine::TweenHandle tween) {
        tween->SetEase(Ease::Linear);
        return tween;
    }
};

TEST_F(SequenceTest, EntriesPlayAtTheirTimesFromTheNextFrameOn) {
    auto seq = Slide();
    EXPECT_EQ(seq->Duration(), 0.5f);
    EXPECT_TRUE(Journal().empty());  // not inside the call

    // 0.05 s is a quarter of the first move: x is 2 / 4 = 0.5 and the scale 1 + (3 - 1) / 4 = 1.5.
    Steps(1);
    EXPECT_EQ(Journal(), Strings{"at 0"});
    ExpectNear(object_->LocalPosition(), {0.5f, 0, 0});
    ExpectNear(object_->LocalScale(), {1.5f, 1.5f, 1.5f});
    Steps(2);
    EXPECT_EQ(Journal(), (Strings{"at 0", "at 0.1"}));
    Steps(3);
    EXPECT_EQ(Journal(), (Strings{"at 0", "at 0.1", "paused"}));
    ExpectNear(object_->LocalPosition(), {2, 0, 0});
    ExpectNear(object_->LocalScale(), {3, 3, 3});
    Steps(2);
    ExpectNear(object_->LocalPosition(), {2, 2, 0});
    Steps(2);
    ExpectNear(object_->LocalPosition(), {2, 4, 0});
    EXPECT_EQ(Journal(), (Strings{"at 0", "at 0.1", "paused", "end", "complete", "kill"}));
    // Completion also killed the sequence, so the handle still held here refers to an inactive
    // one.
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(SequenceTest, CompleteWithoutCallbacksReachesTheEndValuesAndSkipsTheCallbacksInside) {
    auto seq = Slide();
    Steps(1);
    // Keeps completion from killing the sequence, so that "kill" is journalled only by the
    // explicit call below.
    seq->SetAutoKill(false);
    seq->Complete(false);
    ExpectNear(object_->LocalPosition(), {2, 4, 0});
    ExpectNear(object_->LocalScale(), {3, 3, 3});
    // Only the callbacks placed on the timeline are skipped; the sequence's own completion
    // callback still runs.
    EXPECT_EQ(Journal(), (Strings{"at 0", "complete"}));
    seq->Kill();
    EXPECT_EQ(Journal(), (Strings{"at 0", "complete", "kill"}));
}

TEST_F(SequenceTest, CompleteWithCallbacksRunsThemInTimeOrder) {
    auto seq = Slide();
    // No frame has passed yet, so even the callback at 0 is run by this call.
    seq->Complete();
    EXPECT_EQ(Journal(), (Strings{"at 0", "at 0.1", "paused", "end", "complete", "kill"}));
}

TEST_F(SequenceTest, KillWithoutCompletingLeavesTheValuesWhereTheyAre) {
    auto seq = Slide();
    Steps(2);
    seq->Kill();
    // These frames would carry the move on from x = 1 if the kill had not taken hold.
    Steps(5);
    ExpectNear(object_->LocalPosition(), {1, 0, 0});
    EXPECT_EQ(Journal(), (Strings{"at 0", "at 0.1", "kill"}));
}

TEST_F(SequenceTest, AKillFromACallbackInALaterLoopStopsEverythingAfterIt) {
    auto seq = Tweens::NewSequence();
    auto calls = std::make_shared<int>(0);
    // The callback is stored in the sequence it kills, so it captures a plain pointer instead of a
    // handle that would keep its own owner alive. The pointer holds good because seq lives to the
    // end of the test.
    Engine::Sequence* raw = seq.get();
    seq->Append(Linear(Tweens::LocalMove(*object_, {1, 0, 0}, 0.2f)))
        .InsertCallback(0.1f,
                        [this, calls, raw] {
                            Note("tick")();
                            if (++*calls == 2) raw->Kill();
                        })
        .InsertCallback(0.15f, Note("after"))
        .SetLoops(3);
    seq->OnComplete(Note("complete")).OnKill(Note("kill"));
    Steps(4);   // loop 1 done
    Steps(2);   // 0.3 s: the second tick kills it
    EXPECT_EQ(Journal(), (Strings{"tick", "after", "tick", "kill"}));
    ExpectNear(object_->LocalPosition(), {0.5f, 0, 0});  // the loop's move went on up to the kill
    Steps(10);
    ExpectNear(object_->LocalPosition(), {0.5f, 0, 0});
    EXPECT_EQ(Journal().size(), 4u);
}

TEST_F(SequenceTest, ARestartLoopPutsItsTweensBackToTheirStart) {
    auto seq = Tweens::NewSequence();
    seq->AppendInterval(0.1f).Append(Linear(Tweens::LocalMove(*object_, {1, 0, 0}, 0.2f)));
    seq->InsertCallback(0, Note("loop")).SetLoops(2);
    // One loop is 0.1 + 0.2 = 0.3 s, exactly six frames.
    Steps(6);
    ExpectNear(object_->LocalPosition(), {1, 0, 0});
    Steps(1);  // 0.05 s into the second loop, before the move starts again
    ExpectNear(object_->LocalPosition(), {0, 0, 0});
    EXPECT_EQ(Journal(), (Strings{"loop", "loop"}));
    Steps(5);
    ExpectNear(object_->LocalPosition(), {1, 0, 0});
}

// Out and back on one value: as the second loop begins, the later move's
// start (where the first move ended) must not hold the object out there.
TEST_F(SequenceTest, ARestartLoopShowsTheEarlierOfTwoTweensOfOneValueUntilTheLaterIsReached) {
    auto seq = Tweens::NewSequence();
    seq->Insert(0, Linear(Tweens::LocalMove(*object_, {1, 0, 0}, 0.2f)))
        .Insert(0.2f, Linear(Tweens::LocalMove(*object_, {0, 0, 0}, 0.2f)))
        .SetLoops(2);
    // Eight frames are one full loop of 0.4 s, out to x = 1 and back.
    Steps(8);
    ExpectNear(object_->LocalPosition(), {0, 0, 0});
    Steps(1);  // 0.05 s into the second loop
    ExpectNear(object_->LocalPosition(), {0.25f, 0, 0});
    Steps(3);
    ExpectNear(object_->LocalPosition(), {1, 0, 0});
    // 0.3 s into the second loop, half way through the move back.
    Steps(2);
    ExpectNear(object_->LocalPosition(), {0.5f, 0, 0});
}

TEST_F(SequenceTest, AYoyoLoopPlaysItsEntriesBackwards) {
    auto seq = Tweens::NewSequence();
    seq->Append(Linear(Tweens::LocalMove(*object_, {1, 0, 0}, 0.2f)))
        .InsertCallback(0.05f, Note("early"))
        .InsertCallback(0.15f, Note("late"))
        .SetLoops(2, LoopType::Yoyo);
    Steps(4);
    EXPECT_EQ(Journal(), (Strings{"early", "late"}));
    // The second loop runs from 0.2 s back to 0, so 0.05 s into it the move stands at 0.15 / 0.2 =
    // 0.75. "late" is then passed before "early".
    Steps(1);
    ExpectNear(object_->LocalPosition(), {0.75f, 0, 0});
    Steps(3);
    ExpectNear(object_->LocalPosition(), {0, 0, 0});
    EXPECT_EQ(Journal(), (Strings{"early", "late", "late", "early"}));
}

TEST_F(SequenceTest, TheEaseOfASequenceBendsItsWholeTimeline) {
    auto seq = Tweens::NewSequence();
    seq->Append(Linear(Tweens::LocalMove(*object_, {1, 0, 0}, 0.5f)))
        .Append(Linear(Tweens::LocalMove(*object_, {1, 1, 0}, 0.5f)))
        .SetEase(Ease::InOutCubic);
    Steps(10);  // half way in time and, by the curve's symmetry, in value
    ExpectNear(object_->LocalPosition(), {1, 0, 0});
    // 0.9375 s on the eased timeline is 0.4375 s into the second move, and 0.4375 / 0.5 = 0.875.
    Steps(5);  // 0.75 of the time: 0.9375 of the way, on the second move
    ExpectNear(object_->LocalPosition(), {1, 0.875f, 0});
}

TEST_F(SequenceTest, ALeadingDelayPostponesEverythingAndTheStartCallback) {
    auto seq = Tweens::NewSequence();
    seq->InsertCallback(0, Note("at 0")).SetDelay(0.2f).OnStart(Note("start"));
    // 0.15 s is still within the delay; the fourth frame reaches 0.2 s.
    Steps(3);
    EXPECT_TRUE(Journal().empty());
    Steps(1);
    EXPECT_EQ(Journal(), (Strings{"start", "at 0"}));
}

TEST_F(SequenceTest, NothingIsAddedOnceItHasStartedOrTwice) {
    auto seq = Tweens::NewSequence();
    auto move = Tweens::LocalMove(*object_, {1, 0, 0}, 0.2f);
    seq->Append(move);
    auto other = Tweens::NewSequence();
    // The move already belongs to seq, so it is refused here and other keeps a length of 0.
    other->Append(move);
    EXPECT_EQ(other->Duration(), 0);
    Steps(1);
    // Accepted, this would stretch the sequence to 1.2 s.
    seq->Append(Tweens::Scale(*object_, 2, 1));
    EXPECT_EQ(seq->Duration(), 0.2f);
    EXPECT_TRUE(LoggedContaining("already in a sequence"));
    EXPECT_TRUE(LoggedContaining("already started"));
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnTheNextFrame) {
    auto seq = Tweens::NewSequence();
    // With a length of 0 the start and the end coincide, yet both callbacks wait for a frame and
    // keep their order.
    seq->InsertCallback(0, Note("at 0")).OnComplete(Note("complete"));
    EXPECT_TRUE(Journal().empty());
    Steps(1);
    EXPECT_EQ(Journal(), (Strings{"at 0", "complete"}));
}

}  // namespace
