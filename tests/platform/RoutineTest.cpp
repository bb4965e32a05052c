/*
 * Runs small coroutines on a Stepper host and checks in which frame, and in what order within it,
 * each kind of wait lets them go on. The routines append to a shared trace, mostly with the frame
 * number, while the test advances the engine with Frames, RunFor or RunUntilIdle and compares the
 * result. StartRoutine runs the first step at once, so steps before the first wait are stamped
 * with frame 0. The expected traces put update steps and due timers before next-frame waits, and
 * late steps before end-of-frame waits.
 */
#include "platform/Routine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AsyncOperation.h"
#include "platform/Time.h"
#include "tests/platform/RoutineFixture.h"

namespace {

using RoutineTesting::AtFrame;
using RoutineTesting::RoutineTest;
using Trace = std::vector<std::string>;

// The wait and the name are taken by value so that they live in the coroutine frame. References to
// the caller's temporaries would dangle once the routine is suspended. The trace can be a
// reference because it belongs to the fixture.
template <class Wait>
Engine::Routine Mark(Trace& trace, Wait wait, std::string name) {
    co_await std::move(wait);
    trace.push_back(AtFrame(name));
}

Engine::Routine Child(Trace& trace) {
    trace.push_back(AtFrame("child begins"));
    co_await Engine::NextFrame{};
    trace.push_back(AtFrame("child ends"));
}

// Ends without ever waiting; the co_return is what makes it a coroutine.
Engine::Routine QuickChild(Trace& trace) {
    trace.push_back(AtFrame("quick child"));
    co_return;
}

// --- Starting and nesting -------------------------------------------------

TEST_F(RoutineTest, FirstStepRunsInsideStartAndTheRestInLaterFrames) {
    auto handle = host().StartRoutine(Child(trace));
    EXPECT_EQ(trace, (Trace{"child begins 0"}));
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_TRUE(runtime().HasRunningRoutines());

    Frames(1);
    EXPECT_EQ(trace, (Trace{"child begins 0", "child ends 1"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(runtime().HasRunningRoutines());
}

Engine::Routine AwaitsChild(Trace& trace) {
    trace.push_back(AtFrame("parent begins"));
    co_await Child(trace);
    trace.push_back(AtFrame("parent resumes"));
    co_await QuickChild(trace);
    trace.push_back(AtFrame("parent ends"));
}

// Nesting costs no extra frames: the child's end, the parent's resumption, the whole of QuickChild
// and the parent's end all happen in frame 1.
TEST_F(RoutineTest, AwaitedRoutineRunsNestedAndItsCallerResumesWhenItEnds) {
    auto handle = host().StartRoutine(AwaitsChild(trace));
    EXPECT_EQ(trace, (Trace{"parent begins 0", "child begins 0"}));

    Frames(1);
    EXPECT_EQ(trace, (Trace{"parent begins 0", "child begins 0", "child ends 1", "parent resumes 1",
                            "quick child 1", "parent ends 1"}));
    EXPECT_FALSE(handle.IsRunning());
}

Engine::Routine StartsAlongside(Trace& trace, RoutineTesting::Stepper& host) {
    // Started but not awaited, so the child's first step runs inside this call and the parent then
    // goes on without waiting for its end.
    host.StartRoutine(Child(trace));
    trace.push_back(AtFrame("parent goes on"));
    co_await Engine::NextFrame{};
    trace.push_back(AtFrame("parent ends"));
}

TEST_F(RoutineTest, SeparatelyStartedRoutineRunsAlongside) {
    host().StartRoutine(StartsAlongside(trace, host()));
    EXPECT_EQ(trace, (Trace{"child begins 0", "parent goes on 0"}));

    Frames(1);
    // The child started waiting first, so it resumes first.
    EXPECT_EQ(trace, (Trace{"child begins 0", "parent goes on 0", "child ends 1", "parent ends 1"}));
}

Engine::Routine ThrowsLater(Trace& trace) {
    co_await Engine::NextFrame{};
    trace.push_back("throwing");
    throw std::runtime_error("child broke");
}

Engine::Routine CatchesChild(Trace& trace) {
    try {
        co_await ThrowsLater(trace);
    } catch (const std::runtime_error& e) {
        trace.push_back(std::string("caught ") + e.what());
    }
}

// The error is handled inside the outer routine, so it never escapes to the engine and no
// exception is logged.
TEST_F(RoutineTest, ErrorOfNestedRoutineComesOutOfItsAwait) {
    host().StartRoutine(CatchesChild(trace));
    Frames(2);
    EXPECT_EQ(trace, (Trace{"throwing", "caught child broke"}));
    EXPECT_EQ(ExceptionsLogged(), 0);
}

// Holds its own copy of the handle, which stays valid in the coroutine frame after the caller's
// variable is gone.
Engine::Routine WaitsForHandle(Trace& trace, Engine::RoutineHandle other) {
    co_await other;
    trace.push_back(AtFrame("waiter resumes"));
}

// At sixty frames a second, 0.05 s is over in frame 3. Timers resume ahead of the other waits of a
// frame, so the waiter still gets its turn in that same frame.
TEST_F(RoutineTest, AwaitingAHandleWaitsUntilThatRoutineIsOver) {
    auto other = host().StartRoutine(Mark(trace, Engine::WaitForSeconds{0.05f}, "other ends"));
    host().StartRoutine(WaitsForHandle(trace, other));

    Frames(2);
    EXPECT_EQ(trace, Trace{});
    Frames(1);
    EXPECT_EQ(trace, (Trace{"other ends 3", "waiter resumes 3"}));
}

// Where in a frame the awaited routine ends decides the frame its waiter
// resumes in: the same one when its wait comes later in the frame's order.
struct JoinCase {
    const char* name;
    // Starts the awaited routine and returns its handle.
    std::function<Engine::RoutineHandle(RoutineTesting::Stepper&, Trace&)> startAwaited;
    Trace expected;  // after four frames
};

Engine::Routine TwoNextFrames(Trace& trace) {
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    trace.push_back(AtFrame("awaited ends"));
}

class JoinOrder : public RoutineTest, public ::testing::WithParamInterface<JoinCase> {};

// Two waiters join the same routine, so each case also shows that one ending releases several. The
// awaited routine starts before both, which puts its first wait ahead of theirs.
TEST_P(JoinOrder, WaiterResumesInTheFirstWalkAfterTheEnd) {
    const Engine::RoutineHandle awaited = GetParam().startAwaited(host(), trace);
    host().StartRoutine(WaitsForHandle(trace, awaited));
    host().StartRoutine(WaitsForHandle(trace, awaited));
    Frames(4);
    EXPECT_EQ(trace, GetParam().expected);
}

using StartAwaited = std::function<Engine::RoutineHandle(RoutineTesting::Stepper&, Trace&)>;

// Starts the routine `body(trace)` makes.
template <class Body>
StartAwaited Starting(Body body) {
    return [body](RoutineTesting::Stepper& host, Trace& trace) { return host.StartRoutine(body(trace)); };
}

// TwoNextFrames ends late because its second wait, begun in frame 1, lines up behind the waiters.
// In frame 2 they are passed while it still runs, so they resume in frame 3. An end-of-frame wait
// finishes after frame 1's walk, which moves the waiters to frame 2. Awaiting a routine that is
// already over still takes until the next frame.
INSTANTIATE_TEST_SUITE_P(
    Routine, JoinOrder,
    ::testing::Values(
        JoinCase{"EndsEarlierInTheWalk",
                 Starting([](Trace& trace) { return Mark(trace, Engine::NextFrame{}, "awaited ends"); }),
                 {"awaited ends 1", "waiter resumes 1", "waiter resumes 1"}},
        JoinCase{"EndsLaterInTheWalk", Starting(TwoNextFrames),
                 {"awaited ends 2", "waiter resumes 3", "waiter resumes 3"}},
        JoinCase{"EndsAtTheEndOfAFrame",
                 Starting([](Trace& trace) { return Mark(trace, Engine::EndOfFrame{}, "awaited ends"); }),
                 {"awaited ends 1", "waiter resumes 2", "waiter resumes 2"}},
        JoinCase{"StoppedByAStep",
                 [](RoutineTesting::Stepper& host, Trace& trace) {
                     auto handle = host.StartRoutine(RoutineTesting::Forever(trace, "awaited", RoutineTesting::NewFlag()));
                     // Update steps come before the walk over the waits, so a stop here in frame 2
                     // prevents "awaited 2" and lets the waiters resume in that same frame. The
                     // callback keeps a copy of the handle because it runs after this lambda has
                     // returned.
                     host.onUpdate = [handle]() mutable {
                         if (Engine::Time::FrameCount() == 2) handle.Stop();
                     };
                     return handle;
                 },
                 {"awaited 0", "awaited 1", "waiter resumes 2", "waiter resumes 2"}},
        JoinCase{"AlreadyOver", Starting(QuickChild), {"quick child 0", "waiter resumes 1", "waiter resumes 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The waiter is stopped while it is still joined to the other routine. That routine's end in frame
// 1 must neither resume it nor leave it counted as running.
TEST_F(RoutineTest, StoppedWaiterStaysStoppedWhenTheAwaitedRoutineEnds) {
    const auto awaited = host().StartRoutine(Mark(trace, Engine::NextFrame{}, "awaited ends"));
    auto waiter = host().StartRoutine(WaitsForHandle(trace, awaited));
    waiter.Stop();
    Frames(2);
    EXPECT_EQ(trace, (Trace{"awaited ends 1"}));
    EXPECT_FALSE(runtime().HasRunningRoutines());
}

// --- Waits ------------------------------------------------------------------

struct WaitCase {
    const char* name;
    float timeScale;
    // Real length of each frame; game time advances by this times timeScale.
    double frameSeconds;
    std::function<Engine::Routine(Trace&)> start;
    int framesUntilResumed;
};

// The wait is copied into the returned function and again for each routine made, so a test case
// can be started without using up its wait.
template <class Wait>
std::function<Engine::Routine(Trace&)> Resumes(Wait wait) {
    return [wait](Trace& trace) { return Mark(trace, wait, "resumed"); };
}

class WaitKinds : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitKinds, ResumeAfterTheirTime) {
    const WaitCase& c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    host().StartRoutine(c.start(trace));

    int frames = 0;
    // The bound turns a wait that never ends into a failed count of 100 and not a hang.
    while (trace.empty() && frames < 100) {
        Frames(1, c.frameSeconds);
        ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilResumed);
}

// With frames of 0.1 s, 0.3 s of game time takes 3 frames, or 6 at half speed, where each frame
// adds only 0.05 s. Real time ignores the scale and stays at 3. Waits with nothing to wait for
// (zero or negative seconds, a condition already met, a null pointer) still give up control once
// and resume in the first frame, even while game time is paused.
INSTANTIATE_TEST_SUITE_P(
    Routine, WaitKinds,
    ::testing::Values(
        WaitCase{"GameSeconds", 1, 0.1, Resumes(Engine::WaitForSeconds{0.3f}), 3},
        // Sixty-per-second deltas add up a hair short of 0.1 s.
        WaitCase{"GameSecondsAtSixtyFps", 1, 1.0 / 60, Resumes(Engine::WaitForSeconds{0.1f}), 6},
        WaitCase{"GameSecondsSlowedDown", 0.5f, 0.1, Resumes(Engine::WaitForSeconds{0.3f}), 6},
        WaitCase{"ZeroSeconds", 1, 0.1, Resumes(Engine::WaitForSeconds{0}), 1},
        WaitCase{"NegativeSeconds", 1, 0.1, Resumes(Engine::WaitForSeconds{-1}), 1},
        WaitCase{"ZeroSecondsWhilePaused", 0, 0.1, Resumes(Engine::WaitForSeconds{0}), 1},
        WaitCase{"RealSecondsSlowedDown", 0.5f, 0.1, Resumes(Engine::WaitForRealSeconds{0.3f}), 3},
        WaitCase{"RealSecondsWhilePaused", 0, 0.1, Resumes(Engine::WaitForRealSeconds{0.3f}), 3},
        WaitCase{"ZeroRealSeconds", 1, 0.1, Resumes(Engine::WaitForRealSeconds{0}), 1},
        WaitCase{"NextFrame", 1, 0.1, Resumes(Engine::NextFrame{}), 1},
        WaitCase{"EndOfFrame", 1, 0.1, Resumes(Engine::EndOfFrame{}), 1},
        WaitCase{"UntilAlreadyTrue", 1, 0.1, Resumes(Engine::WaitUntil{[] { return true; }}), 1},
        WaitCase{"WhileAlreadyFalse", 1, 0.1, Resumes(Engine::WaitWhile{[] { return false; }}), 1},
        WaitCase{"NullCustomWait", 1, 0.1, Resumes(std::shared_ptr<Engine::CustomWait>{}), 1},
        WaitCase{"NullOperation", 1, 0.1, Resumes(std::shared_ptr<Engine::AsyncOperation>{}), 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The 30 frozen frames add no game time. After that, 0.1 s needs six frames of 1/60 s, so five are
// not enough and the routine resumes in frame 36.
TEST_F(RoutineTest, GameTimeWaitHoldsWhileTimeScaleIsZero) {
    Engine::Time::SetTimeScale(0);
    host().StartRoutine(Mark(trace, Engine::WaitForSeconds{0.1f}, "resumed"));
    Frames(30);
    EXPECT_EQ(trace, Trace{});

    Engine::Time::SetTimeScale(1);
    Frames(5);
    EXPECT_EQ(trace, Trace{});
    Frames(1);
    EXPECT_EQ(trace, (Trace{"resumed 36"}));
}

// Done on its third ask.
class ThirdAskEnds : public Engine::CustomWait {
public:
    explicit ThirdAskEnds(int& asked) : asked_(asked) {}
    // Returns true for the first two asks and false for the third, matching the WaitUntil and
    // WaitWhile cases.
    bool KeepWaiting() override { return ++asked_ < 3; }

private:
    // Refers to the test's local counter, which must outlive the wait.
    int& asked_;
};

struct PolledCase {
    const char* name;
    // A routine whose wait is over on the third time it is asked; `asked` counts the asks.
    std::function<Engine::Routine(Trace&, int& asked)> start;
};

class PolledWaits : public RoutineTest, public ::testing::WithParamInterface<PolledCase> {};

// Starting the wait does not ask the condition. It is then asked once in each of frames 1, 2 and
// 3, and the count stays at 3 afterwards because a finished wait is no longer polled.
TEST_P(PolledWaits, AreAskedOncePerFrameFromTheNextFrameOn) {
    int asked = 0;
    host().StartRoutine(GetParam().start(trace, asked));
    EXPECT_EQ(asked, 0);

    Frames(2);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(trace, Trace{});
    Frames(1);
    EXPECT_EQ(trace, (Trace{"resumed 3"}));
    Frames(2);
    EXPECT_EQ(asked, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Routine, PolledWaits,
    ::testing::Values(
        PolledCase{"Until",
                   [](Trace& trace, int& asked) {
                       return Mark(trace, Engine::WaitUntil{[&asked] { return ++asked == 3; }}, "resumed");
                   }},
        PolledCase{"While",
                   [](Trace& trace, int& asked) {
                       // WaitWhile ends on false where WaitUntil ends on true, so the comparison
                       // is turned round to finish on the same third ask.
                       return Mark(trace, Engine::WaitWhile{[&asked] { return ++asked < 3; }}, "resumed");
                   }},
        PolledCase{"CustomWait",
                   [](Trace& trace, int& asked) {
                       return Mark(trace, std::make_shared<ThirdAskEnds>(asked), "resumed");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts Complete in the public section so that the test can finish the operation by hand.
class TestOperation : public Engine::AsyncOperation {
public:
    using AsyncOperation::Complete;
};

TEST_F(RoutineTest, OperationWaitResumesInTheFrameAfterItCompletes) {
    auto operation = std::make_shared<TestOperation>();
    host().StartRoutine(Mark(trace, operation, "loaded"));
    Frames(3);
    EXPECT_EQ(trace, Trace{});

    // Called between frames 3 and 4, so frame 4 is the first that can find the operation complete.
    operation->Complete();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"loaded 4"}));
}

Engine::Routine PredicateThrows(Trace& trace) {
    try {
        co_await Engine::WaitUntil{[]() -> bool { throw std::runtime_error("bad predicate"); }};
    } catch (const std::runtime_error& e) {
        trace.push_back(AtFrame(std::string("caught ") + e.what()));
    }
}

// The predicate is first asked in frame 1, so its error appears there, at the co_await inside the
// routine's try block. Being caught, it is not logged.
TEST_F(RoutineTest, ErrorOfAWaitsOwnCheckComesOutOfTheAwait) {
    host().StartRoutine(PredicateThrows(trace));
    Frames(1);
    EXPECT_EQ(trace, (Trace{"caught bad predicate 1"}));
    EXPECT_EQ(ExceptionsLogged(), 0);
}

// --- Frame phases and order ---------------------------------------------------

TEST_F(RoutineTest, EndOfFrameFollowsLateStepsAndNextFrameWaitsForTheNextFrame) {
    host().onUpdate = [&] {
        trace.push_back(AtFrame("update"));
        // Both routines are started once only, in frame 1; later updates just leave their entry.
        if (Frame() != 1) return;
        // Frame 1's next-frame waits are still to be walked when this starts, yet it must not be
        // among them: the routine resumes in frame 2, between update and late update.
        host().StartRoutine(Mark(trace, Engine::NextFrame{}, "next frame"));
        // The end of frame 1 is still ahead, so this one resumes in the frame it was started in.
        host().StartRoutine(Mark(trace, Engine::EndOfFrame{}, "end of frame"));
    };
    host().onLateUpdate = [&] { trace.push_back(AtFrame("late")); };

    Frames(2);
    EXPECT_EQ(trace, (Trace{"update 1", "late 1", "end of frame 1", "update 2", "next frame 2", "late 2"}));
}

template <class Wait>
Engine::Routine MarkThrice(Trace& trace) {
    for (int i = 0; i < 3; ++i) {
        co_await Wait{};
        trace.push_back(AtFrame("step"));
    }
}

// Each new wait begins while the current frame's waits are being resumed. If that same walk picked
// it up, all three steps would land in frame 1. The fourth frame shows that nothing follows the
// third step.
TEST_F(RoutineTest, RepeatedNextFrameWaitsTakeOneFrameEach) {
    host().StartRoutine(MarkThrice<Engine::NextFrame>(trace));
    Frames(4);
    EXPECT_EQ(trace, (Trace{"step 1", "step 2", "step 3"}));
}

// The same rule for the end-of-frame walk, which must also leave waits begun during it for the
// next frame.
TEST_F(RoutineTest, RepeatedEndOfFrameWaitsTakeOneFrameEach) {
    host().StartRoutine(MarkThrice<Engine::EndOfFrame>(trace));
    Frames(4);
    EXPECT_EQ(trace, (Trace{"step 1", "step 2", "step 3"}));
}

// --- Order of resuming -----------------------------------------------------

template <class Wait>
Engine::Routine Named(Trace& trace, Wait wait, std::string name) {
    // No frame number goes into the entry, since it would differ between the frame lengths
    // DueOrder runs with.
    co_await std::move(wait);
    trace.push_back(std::move(name));
}

// The parameter is the frame length in seconds.
class DueOrder : public RoutineTest, public ::testing::WithParamInterface<double> {};

// However many waits a frame's length lumps together, game time alone orders them.
TEST_P(DueOrder, TimedWaitsResumeByDueTimeAndEqualOnesInStartOrder) {
    // The waits are started out of due order on purpose. With frames of 0.4 s all six come due
    // together, and at 0.1 s those of 0.22, 0.25 and 0.3 s share frame 3, so resuming by start
    // order would fail. The three equal waits have only their start order to separate them.
    host().StartRoutine(Named(trace, Engine::WaitForSeconds{0.25f}, "0.25 s"));
    host().StartRoutine(Named(trace, Engine::WaitForSeconds{0.22f}, "0.22 s"));
    for (int i = 0; i < 3; ++i)
        host().StartRoutine(Named(trace, Engine::WaitForSeconds{0.3f}, "0.3 s #" + std::to_string(i)));
    host().StartRoutine(Named(trace, Engine::WaitForSeconds{0.05f}, "0.05 s"));

    runtime().RunFor(0.4, GetParam());
    EXPECT_EQ(trace, (Trace{"0.05 s", "0.22 s", "0.25 s", "0.3 s #0", "0.3 s #1", "0.3 s #2"}));
}

// Cases are named by index because a decimal point is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(Routine, DueOrder, ::testing::Values(1.0 / 60, 1.0 / 30, 1.0 / 10, 0.4),
                         [](const auto& info) { return "Frames" + std::to_string(info.index); });

// The timers are started last and still resume first. Game time goes before real time although the
// real-time wait was started earlier.
TEST_F(RoutineTest, DueTimersResumeBeforeNextFrameWaitsOfTheSameFrame) {
    host().StartRoutine(Named(trace, Engine::NextFrame{}, "next frame"));
    host().StartRoutine(Named(trace, Engine::WaitUntil{[] { return true; }}, "polled"));
    host().StartRoutine(Named(trace, Engine::WaitForRealSeconds{0.1f}, "real time"));
    host().StartRoutine(Named(trace, Engine::WaitForSeconds{0.1f}, "game time"));
    Frames(1, 0.1);
    EXPECT_EQ(trace, (Trace{"game time", "real time", "next frame", "polled"}));
}

// --- Running until idle -------------------------------------------------------

Engine::Routine Sleeper(Trace& trace, float seconds, std::string name) {
    co_await Engine::WaitForSeconds{seconds};
    // The frame number shows how many frames the run took, and the game time shows where the clock
    // landed; to_string prints it with six decimals.
    trace.push_back(AtFrame(name) + " at " + std::to_string(Engine::Time::TimeSinceStart()));
}

// Each jump is a single frame that ends exactly at the next due time: game time 10 in frame 1 and
// 30 in frame 2. At half speed those 30 game seconds take 60 real ones.
TEST_F(RoutineTest, RunUntilIdleJumpsTheClockToEachDueWait) {
    Engine::Time::SetTimeScale(0.5f);
    host().StartRoutine(Sleeper(trace, 30, "long"));
    host().StartRoutine(Sleeper(trace, 10, "short"));

    EXPECT_TRUE(runtime().RunUntilIdle());
    EXPECT_EQ(trace, (Trace{"short 1 at 10.000000", "long 2 at 30.000000"}));
    EXPECT_DOUBLE_EQ(Engine::Time::RealtimeSinceStartup(), 60);
}

TEST_F(RoutineTest, RunUntilIdleStepsFramesWhileARoutineWaitsOnFrames) {
    host().StartRoutine(Sleeper(trace, 1, "sleeper"));
    // A routine waiting on frames keeps the clock from jumping. Only after its third step is the
    // sleeper the sole routine left, and the rest of its second can be skipped.
    host().StartRoutine(MarkThrice<Engine::NextFrame>(trace));

    EXPECT_TRUE(runtime().RunUntilIdle());
    // Three frames of 1/60 s, then one jump to the sleeper's due time.
    EXPECT_EQ(trace, (Trace{"step 1", "step 2", "step 3", "sleeper 4 at 1.000000"}));
}

Engine::Routine Joiner(Trace& trace, Engine::RoutineHandle other) {
    co_await other;
    trace.push_back(AtFrame("joiner") + " at " + std::to_string(Engine::Time::TimeSinceStart()));
}

// A wait for a handle must not count as a wait on frames. Otherwise the run would step through
// about 600 frames of 1/60 s before the sleeper's 10 s were over.
TEST_F(RoutineTest, RunUntilIdleJumpsOverAWaitForAnotherRoutine) {
    const auto sleeper = host().StartRoutine(Sleeper(trace, 10, "sleeper"));
    host().StartRoutine(Joiner(trace, sleeper));

    EXPECT_TRUE(runtime().RunUntilIdle());
    // One jump to the sleeper's due time; the joiner follows in that frame.
    EXPECT_EQ(trace, (Trace{"sleeper 1 at 10.000000", "joiner 1 at 10.000000"}));
}

TEST_F(RoutineTest, RunUntilIdleGivesUpWhenNothingCanComeDue) {
    Engine::Time::SetTimeScale(0);
    host().StartRoutine(Sleeper(trace, 1, "frozen"));
    // With a time scale of zero no amount of real time makes the sleeper due, so the run has to
    // report failure and not loop.
    EXPECT_FALSE(runtime().RunUntilIdle());

    Engine::Time::SetTimeScale(1);
    host().StartRoutine(RoutineTesting::Forever(trace, "forever", RoutineTesting::NewFlag()));
    // Forever always has another wait pending, so the runtime never becomes idle and only the
    // limit of one second ends the run. The clock check below shows that the limit is not
    // overshot.
    EXPECT_FALSE(runtime().RunUntilIdle(1));
    EXPECT_LE(Engine::Time::RealtimeSinceStartup(), 1.0);
}

}  // namespace
