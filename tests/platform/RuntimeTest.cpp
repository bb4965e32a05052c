/*
 * Steps a runtime through whole frames on a simulated clock and checks what ran, in which order
 * and how many times. Probes, listeners and routines append words to the fixture's trace. Several
 * tests clear it after their setup, so that only the frames under test are compared. Restart ends
 * the current runtime and starts another, which is how tests reach shutdown and put in their own
 * render port or input source. Such a port is moved into the runtime, so it reports through a
 * shared pointer that the test also holds.
 */
#include "platform/Runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/InputSource.h"
#include "platform/RenderPort.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "tests/platform/LifecycleProbe.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MainThreadCpu.h"

namespace {

using Engine::GameObject;
using LifecycleTesting::Only;
using LifecycleTesting::Probe;
using LifecycleTesting::Trace;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using RuntimeTest = LifecycleTesting::ProbeTest;

// The trace is taken by value, so the suspended coroutine owns a share of it and can still write
// to it frames later.
Engine::Routine NextFrameThenEndOfFrame(std::shared_ptr<Trace> trace) {
    co_await Engine::NextFrame{};
    trace->push_back("routine");
    co_await Engine::EndOfFrame{};
    trace->push_back("end of frame");
}

TEST_F(RuntimeTest, AFrameRunsItsPhasesInOrder) {
    Engine::SceneManager::Register("Scene", 0, [](Engine::Scene&) {});
    const Engine::Connection loaded = Engine::SceneManager::AddSceneLoadedListener(
        [this](Engine::Scene&, Engine::LoadSceneMode) { trace.push_back("scene loaded"); });
    Engine::SceneManager::LoadScene("Scene", Engine::LoadSceneMode::Additive);
    runtime().PostToMainThread([this] { trace.push_back("main thread"); });
    auto host = GameObject::Create("Host");
    host->DontDestroyOnLoad();
    AddProbe(*host, "host").StartRoutine(NextFrameThenEndOfFrame(shared));
    auto victim = GameObject::Create("Victim");
    AddProbe(*victim, "victim");
    // A delay of zero still leaves the victim its whole frame: it begins, updates and
    // late-updates, and is removed only after the end-of-frame routines.
    Engine::Destroy(*victim, 0.0f);
    trace.clear();

    Frames(1);

    // The routine was already waiting for the next frame when the frame began, so it resumes in
    // this one, after every Update and before the first LateUpdate.
    EXPECT_THAT(trace, ElementsAre("main thread", "scene loaded", "host.Begin", "victim.Begin", "host.Update",
                                   "victim.Update", "routine", "host.LateUpdate", "victim.LateUpdate",
                                   "end of frame", "victim.Deactivated", "victim.Removed"));
}

TEST_F(RuntimeTest, TimeFollowsFramesAndTheScale) {
    double startUtc = Engine::Time::UtcNowSeconds();
    Engine::Time::SetTimeScale(0.5f);
    // Four frames of 0.25 s make 1.0 s of real time. At scale 0.5 each counts as 0.125 s, so
    // scaled time reaches 4 * 0.125 = 0.5 s. The UTC clock follows the unscaled time.
    Frames(4, 0.25);
    EXPECT_EQ(Engine::Time::FrameCount(), 4);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.125f);
    EXPECT_DOUBLE_EQ(Engine::Time::RealtimeSinceStartup(), 1.0);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeSinceStart(), 0.5);
    EXPECT_THAT(Engine::Time::UtcNowSeconds(), DoubleNear(startUtc + 1.0, 1e-6));

    // At scale zero frames still run and real time goes on, from 1.0 to 1.0 + 2 * 0.25 = 1.5 s,
    // while scaled time stays at 0.5 s.
    Engine::Time::SetTimeScale(0);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeSinceStart(), 0.5);
    EXPECT_DOUBLE_EQ(Engine::Time::RealtimeSinceStartup(), 1.5);
}

TEST_F(RuntimeTest, NegativeTimeScaleCountsAsZero) {
    Engine::Time::SetTimeScale(-1);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    EXPECT_TRUE(LoggedContaining("negative"));
}

TEST_F(RuntimeTest, RunForCountsWholeFrames) {
    // Ten doubles of 0.1 add up to slightly less than 1.0, so a loop that summed steps until it
    // reached the duration would run an eleventh frame.
    runtime().RunFor(1.0, 0.1);
    EXPECT_EQ(Engine::Time::FrameCount(), 10);
    // Without a step argument 0.1 s takes six frames of 1/60 s, which brings the count from 10 to
    // 16.
    runtime().RunFor(0.1);
    EXPECT_EQ(Engine::Time::FrameCount(), 16);
}

TEST_F(RuntimeTest, OnlyOneRuntimeAtATime) {
    // The fixture's runtime is already current, so the constructor must throw and must leave
    // Current() pointing at the first one.
    EXPECT_THROW(Engine::Runtime second, std::logic_error);
    EXPECT_EQ(&Engine::Runtime::Current(), &runtime());
}

TEST_F(RuntimeTest, EndingTheRuntimeQuitsAndRemovesEverything) {
    auto plain = GameObject::Create("Plain");
    AddProbe(*plain, "plain");
    auto persistent = GameObject::Create("Persistent");
    AddProbe(*persistent, "persistent");
    persistent->DontDestroyOnLoad();
    Engine::Application::AddQuitListener([this] { trace.push_back("quit listener"); });
    Frames(1);
    trace.clear();

    Restart();

    // Quitting is told to all components before the listeners, and nothing is removed until both
    // have heard. The scene's objects then go before the persistent ones.
    EXPECT_THAT(trace, ElementsAre("plain.Quit", "persistent.Quit", "quit listener", "plain.Deactivated",
                                   "plain.Removed", "persistent.Deactivated", "persistent.Removed"));
    // The handles held here outlive the runtime that made the objects, so they can still be asked
    // about their state.
    EXPECT_TRUE(plain->IsDestroyed());
    EXPECT_TRUE(persistent->IsDestroyed());
    EXPECT_FALSE(Engine::Application::IsQuitting());  // the new runtime
    EXPECT_TRUE(Engine::SceneManager::LoadedScenes()[0]->RootObjects().empty());
}

TEST_F(RuntimeTest, ObjectsMadeWhileEndingAreRemovedToo) {
    auto persistent = GameObject::Create("Persistent");
    persistent->DontDestroyOnLoad();
    // The new object appears while the old runtime is already removing things, so a single pass
    // over the objects present at the start would miss it.
    AddProbe(*persistent, "persistent").onRemoved = [this] { AddProbe(*GameObject::Create("Late"), "late"); };
    Restart();
    EXPECT_THAT(Only(trace, "Removed"), ElementsAre("persistent.Removed", "late.Removed"));
}

TEST_F(RuntimeTest, FocusAndPauseReachActiveComponentsThenListeners) {
    auto object = GameObject::Create("A");
    AddProbe(*object, "active");
    AddProbe(*object, "disabled").SetEnabled(false);
    Engine::Application::AddFocusListener([this](bool focused) { trace.push_back(focused ? "focus" : "unfocus"); });
    int pauseToken = Engine::Application::AddPauseListener([this](bool) { trace.push_back("pause listener"); });
    trace.clear();

    Engine::Application::SetFocus(false);
    Engine::Application::SetFocus(false);  // no change, nothing told
    // Removed before the pause, so "pause listener" must be absent from the trace, while the
    // active component still hears of it.
    Engine::Application::RemoveListener(pauseToken);
    Engine::Application::SetPaused(true);

    EXPECT_THAT(trace, ElementsAre("active.Unfocus", "unfocus", "active.Pause"));
    EXPECT_FALSE(Engine::Application::IsFocused());
    EXPECT_TRUE(Engine::Application::IsPaused());
}

TEST_F(RuntimeTest, QuitEndsTheRealtimeLoopAfterThatFrame) {
    Engine::Time::SetTargetFrameRate(0);
    auto object = GameObject::Create("Quitter");
    AddProbe(*object, "q").onUpdate = [] {
        // The count already includes the running frame, so this quits during the third Update.
        // That frame finishes, no fourth starts, and the count stays at 3.
        if (Engine::Time::FrameCount() == 3) Engine::Application::Quit();
    };
    runtime().RunRealtime();
    EXPECT_EQ(Engine::Time::FrameCount(), 3);
    EXPECT_TRUE(runtime().QuitRequested());
    EXPECT_THAT(Only(trace, "Quit"), ElementsAre("q.Quit"));
}

TEST_F(RuntimeTest, RealtimeLoopStopsAtTheFrameLimit) {
    Engine::Time::SetTargetFrameRate(1000);
    runtime().RunRealtime(4);
    EXPECT_EQ(Engine::Time::FrameCount(), 4);
    // Game frames have a fixed length, however fast the loop goes.
    EXPECT_DOUBLE_EQ(Engine::Time::RealtimeSinceStartup(), 4 * Engine::Runtime::kFixedStepSeconds);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 1.0f / 60);
}

TEST_F(RuntimeTest, UnpacedLoopRunsFixedStepsOnTheVirtualClockUntilTheLimitOrQuit) {
    const double start = Engine::Time::UtcNowSeconds();
    // 120 steps of 1/60 s are 2.0 s on both the real-time and the UTC clock, however long the loop
    // really takes.
    runtime().RunUnpaced(120);
    EXPECT_EQ(Engine::Time::FrameCount(), 120);
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 2.0, 1e-9);
    EXPECT_NEAR(Engine::Time::UtcNowSeconds() - start, 2.0, 1e-4);

    AddProbe(*GameObject::Create("Quitter"), "q").onUpdate = [] {
        if (Engine::Time::FrameCount() == 125) Engine::Application::Quit();
    };
    // With no limit given only Quit ends the loop. The count carries on from 120, so five more
    // frames run.
    runtime().RunUnpaced();
    EXPECT_EQ(Engine::Time::FrameCount(), 125);
}

// Counts the frames it is asked to draw.
class CountingRenderPort final : public Engine::RenderPort {
public:
    explicit CountingRenderPort(std::shared_ptr<int> renders) : renders_(std::move(renders)) {}
    void Render(const Engine::DrawList&, bool) override { ++*renders_; }

private:
    // Shared with the test, which reads the count while the runtime owns the port.
    std::shared_ptr<int> renders_;
};

// Records the game frame each render shows.
class FrameRecordingPort final : public Engine::RenderPort {
public:
    explicit FrameRecordingPort(std::shared_ptr<std::vector<long>> shown) : shown_(std::move(shown)) {}
    void Render(const Engine::DrawList&, bool) override { shown_->push_back(Engine::Time::FrameCount()); }
    void BeginTurn() override { shown_->push_back(kTurnBegun); }
    // Marks a turn's start among the frame numbers; being negative, it cannot be mistaken for a
    // frame.
    static constexpr long kTurnBegun = -1;

private:
    std::shared_ptr<std::vector<long>> shown_;
};

// A turn that builds a scene and draws it too would be too long for a frame.
TEST_F(RuntimeTest, ALongGameFrameIsDrawnOnTheNextTurnButNeverTwoTurnsRunUndrawn) {
    const auto shown = std::make_shared<std::vector<long>>();
    Engine::RuntimeOptions options = Options();
    options.renderPort = std::make_unique<FrameRecordingPort>(shown);
    // Must come before the probe is made, since ending the old runtime removes its objects.
    Restart(std::move(options));
    Engine::Time::SetTargetFrameRate(1000);
    AddProbe(*GameObject::Create("Builder"), "b").onUpdate = [] {
        const long frame = Engine::Time::FrameCount();
        // Five milliseconds of work is five times the 1 ms a turn gets at 1000 a second.
        if (frame == 3 || frame >= 6) Testing::UseMainThreadCpu(std::chrono::milliseconds(5));
    };
    runtime().RunRealtime(16);
    EXPECT_THAT(*shown, ::testing::Contains(2));
    EXPECT_THAT(*shown, ::testing::Not(::testing::Contains(3)));
    EXPECT_THAT(*shown, ::testing::Contains(4));
    // The port is told of the undrawn turn's start as of the drawn one's.
    const auto second = std::find(shown->begin(), shown->end(), 2), fourth = std::find(shown->begin(), shown->end(), 4);
    // From the drawing of 2 up to that of 4 the port sees the start of frame 3's turn, which draws
    // nothing, and the start of frame 4's.
    EXPECT_EQ(std::count(second, fourth, FrameRecordingPort::kTurnBegun), 2);
    // Every frame from the sixth is long: about every other one is drawn.
    const auto drawnFromSixth = std::count_if(shown->begin(), shown->end(), [](long frame) { return frame >= 6; });
    // Frames 6 to 16 are eleven long ones. Skipping 6 and drawing every other frame gives 7, 9,
    // 11, 13 and 15, five in all; the bounds leave room for timing.
    EXPECT_GE(drawnFromSixth, 3);
    EXPECT_LE(drawnFromSixth, 6);
}

// Reports the back key going down, once.
class BackKeyOnce final : public Engine::InputSource {
public:
    std::vector<Engine::KeyEvent> TakeEvents() override {
        // The exchange returns the old value: false on the first call, which goes on to report the
        // key, and true on later ones, which report nothing.
        if (std::exchange(told_, true)) return {};
        return {{Engine::Input::KeyCode::Escape, true}};
    }

private:
    bool told_ = false;
};

TEST_F(RuntimeTest, ARuntimeDrawsThroughItsRenderPortAndReadsItsInputSource) {
    auto renders = std::make_shared<int>(0);
    Engine::RuntimeOptions options = Options();
    options.renderPort = std::make_unique<CountingRenderPort>(renders);
    options.input = std::make_unique<BackKeyOnce>();
    Restart(std::move(options));

    Frames(1);
    EXPECT_EQ(*renders, 1);
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::Input::KeyCode::Escape));
    Frames(2);
    EXPECT_EQ(*renders, 3);
    // GetKeyDown holds only in the frame that took the event. No release is ever reported, so
    // GetKey stays true.
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::Input::KeyCode::Escape));
    EXPECT_TRUE(Engine::Input::GetKey(Engine::Input::KeyCode::Escape));
}

TEST_F(RuntimeTest, WorkPostedFromAnotherThreadRunsInTheNextFrame) {
    std::thread worker([this] { runtime().PostToMainThread([this] { trace.push_back("posted"); }); });
    // Joining first makes sure the work is posted before the trace is read. The worker itself
    // never touches the trace; the posted function does, inside the next frame.
    worker.join();
    EXPECT_THAT(trace, IsEmpty());
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("posted"));
}

}  // namespace
