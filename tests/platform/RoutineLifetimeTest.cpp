/*
 * Ends routines in different ways (a change to their host, a stop call, an escaping error, the
 * engine going away) and checks when their coroutine frames are freed and that no further step
 * runs. A Guard local flips a shared flag when its frame is destroyed, while the trace tells by
 * frame number which steps ran. StartRoutine runs the first step at once, so an entry for frame 0
 * is there before Frames is first called, and several tests clear the trace before the part they
 * check. The parameterised suites run one test body over a table of actions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "tests/platform/RoutineFixture.h"

namespace {

using RoutineTesting::AtFrame;
using RoutineTesting::Forever;
using RoutineTesting::Flag;
using RoutineTesting::Guard;
using RoutineTesting::NewFlag;
using RoutineTesting::RoutineTest;
using RoutineTesting::Stepper;
using Trace = std::vector<std::string>;

// --- The host going away ------------------------------------------------------

struct HostCase {
    const char* name;
    std::function<void(Engine::GameObject& host)> act;
    bool survives;
};

class HostChanges : public RoutineTest, public ::testing::WithParamInterface<HostCase> {};

// By the time the action runs, the trace holds "tick 0" from the start and "tick 1" from the
// frame. Clearing it leaves only what frame 2 adds: "tick 2" for a surviving routine, nothing for
// an ended one.
TEST_P(HostChanges, EndTheRoutineOrNot) {
    auto destroyed = NewFlag();
    auto handle = host().StartRoutine(Forever(trace, "tick", destroyed));
    Frames(1);

    GetParam().act(object());
    // Checked before another frame runs, so the frame has to be freed inside the action itself and
    // not in a later walk over the waits.
    EXPECT_EQ(*destroyed, !GetParam().survives) << "frame destroyed at the change";
    EXPECT_EQ(handle.IsRunning(), GetParam().survives);

    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, GetParam().survives ? Trace{"tick 2"} : Trace{});
}

INSTANTIATE_TEST_SUITE_P(
    Routine, HostChanges,
    ::testing::Values(
        HostCase{"ObjectDestroyed", [](Engine::GameObject& o) { Engine::Destroy(o); }, false},
        HostCase{"ComponentDestroyed",
                 [](Engine::GameObject& o) { Engine::Destroy(*o.GetComponent<Stepper>()); }, false},
        HostCase{"ObjectDeactivated", [](Engine::GameObject& o) { o.SetActive(false); }, false},
        HostCase{"ParentDeactivated",
                 [](Engine::GameObject& o) {
                     auto parent = Engine::GameObject::Create("Parent");
                     // The host's own active flag is left alone here; the routine ends because an
                     // ancestor became inactive.
                     o.SetParent(parent.get());
                     parent->SetActive(false);
                 },
                 false},
        HostCase{"ComponentDisabled", [](Engine::GameObject& o) { o.GetComponent<Stepper>()->SetEnabled(false); },
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

// "tick 0" comes from the first step inside StartRoutine. Deactivation ends the routine for good,
// so two more frames after the reactivation add nothing.
TEST_F(RoutineTest, ReactivatedHostDoesNotBringAStoppedRoutineBack) {
    auto handle = host().StartRoutine(Forever(trace, "tick", NewFlag()));
    object().SetActive(false);
    object().SetActive(true);
    Frames(2);
    EXPECT_EQ(trace, (Trace{"tick 0"}));
    EXPECT_FALSE(handle.IsRunning());
}

struct UnfitHostCase {
    const char* name;
    std::function<void(Engine::GameObject& host)> prepare;
};

class UnfitHosts : public RoutineTest, public ::testing::WithParamInterface<UnfitHostCase> {};

// Forever records "tick 0" in its very first step, so an empty trace proves that the body never
// began. The caller still gets a handle, which simply reports that nothing is running.
TEST_P(UnfitHosts, RefuseToStartWithAnError) {
    GetParam().prepare(object());
    auto handle = host().StartRoutine(Forever(trace, "tick", NewFlag()));
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(LoggedContaining("Routine not started"));
}

INSTANTIATE_TEST_SUITE_P(
    Routine, UnfitHosts,
    ::testing::Values(UnfitHostCase{"InactiveObject", [](Engine::GameObject& o) { o.SetActive(false); }},
                      UnfitHostCase{"DestroyedComponent",
                                    [](Engine::GameObject& o) { Engine::Destroy(*o.GetComponent<Stepper>()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Stopping -----------------------------------------------------------------

struct StopCase {
    const char* name;
    std::function<void(Stepper& host, Engine::RoutineHandle& handle)> stop;
};

class StopCalls : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

// The second routine lives on another object's Stepper. It has to go on ticking in every case,
// which keeps StopAllRoutines limited to the host it is called on.
TEST_P(StopCalls, EndTheRoutineAndFreeItsFrame) {
    auto destroyed = NewFlag(), otherDestroyed = NewFlag();
    auto handle = host().StartRoutine(Forever(trace, "stopped one", destroyed));
    auto& otherHost = Engine::GameObject::Create("Other")->AddComponent<Stepper>();
    auto other = otherHost.StartRoutine(Forever(trace, "other", otherDestroyed));

    GetParam().stop(host(), handle);
    // No frame has run since the stop, so the routine's locals must be destroyed by the time the
    // stop call returns.
    EXPECT_TRUE(*destroyed);
    EXPECT_FALSE(handle.IsRunning());

    trace.clear();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"other 1"}));
    EXPECT_TRUE(other.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Routine, StopCalls,
    ::testing::Values(StopCase{"ByHandle", [](Stepper&, Engine::RoutineHandle& h) { h.Stop(); }},
                      StopCase{"ByHost", [](Stepper& s, Engine::RoutineHandle& h) { s.StopRoutine(h); }},
                      StopCase{"AllOfHost", [](Stepper& s, Engine::RoutineHandle&) { s.StopAllRoutines(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Stops itself, by `stop`, in its second step.
Engine::Routine StopsItself(Trace& trace, Flag destroyed, std::function<void()> stop) {
    Guard guard{destroyed};
    co_await Engine::NextFrame{};
    // The stop arrives while this coroutine is executing, so its frame cannot be freed yet. The
    // step runs on to its next await, and only there does the routine end.
    stop();
    trace.push_back(AtFrame("rest of the step"));
    // A stopped routine does not come back from this await, so the entry after it must never show
    // up in the trace.
    co_await Engine::NextFrame{};
    trace.push_back("after the stop");
}

struct SelfStopCase {
    const char* name;
    std::function<void(Stepper& host, Engine::RoutineHandle& self)> stop;
};

class SelfStops : public RoutineTest, public ::testing::WithParamInterface<SelfStopCase> {};

TEST_P(SelfStops, FinishTheStepThenEnd) {
    auto destroyed = NewFlag();
    // The lambda captures this handle by reference and StartRoutine runs the first step before the
    // assignment happens. StopsItself therefore waits one frame before it calls stop, when `self`
    // already refers to the running routine.
    Engine::RoutineHandle self;
    self = host().StartRoutine(StopsItself(trace, destroyed, [&] { GetParam().stop(host(), self); }));

    Frames(1);
    EXPECT_EQ(trace, (Trace{"rest of the step 1"}));
    EXPECT_TRUE(*destroyed);
    EXPECT_FALSE(self.IsRunning());
    Frames(2);
    EXPECT_EQ(trace, (Trace{"rest of the step 1"}));
}

INSTANTIATE_TEST_SUITE_P(
    Routine, SelfStops,
    ::testing::Values(SelfStopCase{"ByHandle", [](Stepper&, Engine::RoutineHandle& self) { self.Stop(); }},
                      SelfStopCase{"AllOfHost", [](Stepper& s, Engine::RoutineHandle&) { s.StopAllRoutines(); }},
                      SelfStopCase{"DestroyingItsHost",
                                   [](Stepper& s, Engine::RoutineHandle&) { Engine::Destroy(s.Object()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes a pointer because the victim is started after this routine, so its handle is filled in
// only by the time the second step reads it.
Engine::Routine StopsAnother(Trace& trace, Engine::RoutineHandle* victim) {
    co_await Engine::NextFrame{};
    victim->Stop();
    trace.push_back(AtFrame("stopper"));
}

// The stopper starts first and so resumes first in frame 1, when the victim's wait is already due
// in the same frame. The stop has to cancel that pending wait, or "victim 1" would follow "stopper
// 1".
TEST_F(RoutineTest, RoutineStoppedEarlierInTheSameFrameDoesNotResume) {
    auto destroyed = NewFlag();
    Engine::RoutineHandle victim;
    host().StartRoutine(StopsAnother(trace, &victim));
    victim = host().StartRoutine(Forever(trace, "victim", destroyed));
    trace.clear();

    Frames(1);
    EXPECT_EQ(trace, (Trace{"stopper 1"}));
    EXPECT_TRUE(*destroyed);
}

Engine::Routine NestedForever(Trace& trace, Flag parentDestroyed, Flag childDestroyed) {
    Guard guard{parentDestroyed};
    co_await Forever(trace, "child", childDestroyed);
}

// The only handle is the parent's, and the parent is suspended in its await of the child. Stopping
// it has to free both coroutine frames, and nothing may be left running.
TEST_F(RoutineTest, StoppingAParentStopsItsNestedChild) {
    auto parentDestroyed = NewFlag(), childDestroyed = NewFlag();
    auto handle = host().StartRoutine(NestedForever(trace, parentDestroyed, childDestroyed));
    Frames(1);
    EXPECT_EQ(trace, (Trace{"child 0", "child 1"}));

    handle.Stop();
    EXPECT_TRUE(*childDestroyed);
    EXPECT_TRUE(*parentDestroyed);
    EXPECT_FALSE(runtime().HasRunningRoutines());
}

// --- Errors -------------------------------------------------------------------

Engine::Routine ThrowsAtOnce() {
    // The co_return below is never reached, but it makes this function a coroutine. Without it the
    // throw would leave the plain call to the function and not come from a routine's first step.
    throw std::runtime_error("boom at once");
    co_return;
}

Engine::Routine ThrowsInSecondStep() {
    co_await Engine::NextFrame{};
    throw std::runtime_error("boom later");
}

// The throw comes from the engine's check of the wait, not from the body, and reaches the body
// through the await.
Engine::Routine PredicateThrows() {
    co_await Engine::WaitUntil{[]() -> bool { throw std::runtime_error("boom in predicate"); }};
}

// Does not catch the child's error, so it passes through the await and escapes from this routine
// too.
Engine::Routine NestedThrows() { co_await ThrowsInSecondStep(); }

// An int carries no what() text, so the log entry falls back to "unknown exception".
Engine::Routine ThrowsNonStandard() {
    co_await Engine::NextFrame{};
    throw 42;
}

struct ErrorCase {
    const char* name;
    Engine::Routine (*body)();
    const char* logged;
};

class EscapingErrors : public RoutineTest, public ::testing::WithParamInterface<ErrorCase> {};

// ThrowsAtOnce fails while StartRoutine is still on the stack, hence the check around the start as
// well as the one around the frames. The bystander's unbroken entries for frames 0 to 2 show that
// the error ended no other routine.
TEST_P(EscapingErrors, AreLoggedAndEndOnlyThatRoutine) {
    Engine::RoutineHandle failing;
    EXPECT_NO_THROW(failing = host().StartRoutine(GetParam().body()));
    host().StartRoutine(Forever(trace, "bystander", NewFlag()));

    EXPECT_NO_THROW(Frames(2));
    EXPECT_FALSE(failing.IsRunning());
    // One entry in every case, also for the nested one, where the error crosses two routines.
    EXPECT_EQ(ExceptionsLogged(), 1);
    EXPECT_TRUE(LoggedContaining(GetParam().logged));
    EXPECT_EQ(trace, (Trace{"bystander 0", "bystander 1", "bystander 2"}));
}

INSTANTIATE_TEST_SUITE_P(Routine, EscapingErrors,
                         ::testing::Values(ErrorCase{"FirstStep", ThrowsAtOnce, "boom at once"},
                                           ErrorCase{"LaterStep", ThrowsInSecondStep, "boom later"},
                                           ErrorCase{"WaitCheck", PredicateThrows, "boom in predicate"},
                                           ErrorCase{"NestedRoutine", NestedThrows, "boom later"},
                                           ErrorCase{"NonStandardError", ThrowsNonStandard, "unknown exception"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Teardown -----------------------------------------------------------------

TEST_F(RoutineTest, EngineGoingAwayFreesTheFramesItStillHolds) {
    // The flags are shared pointers, so they can still be read after Restart has torn down the
    // engine and the frames that held copies of them.
    auto parentDestroyed = NewFlag(), childDestroyed = NewFlag(), waitingDestroyed = NewFlag();
    const auto handle = host().StartRoutine(NestedForever(trace, parentDestroyed, childDestroyed));
    host().StartRoutine(Forever(trace, "waiting", waitingDestroyed));
    Restart();
    EXPECT_TRUE(*parentDestroyed);
    EXPECT_TRUE(*childDestroyed);
    EXPECT_TRUE(*waitingDestroyed);
    // The handle outlives the engine that issued it and must still answer, with false.
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
