#include "platform/Runtime.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine {

namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
    if (current) throw std::logic_error("Only one Engine::Runtime may exist at a time");
    if (!clock_) clock_ = std::make_unique<VirtualClock>();
    impl_ = std::make_unique<Impl>();
    current = this;
}

Runtime::~Runtime() {
    Application::Quit();
    impl_->destroyer.DropDelayed();
    impl_->scenes.DestroyAll();
    impl_->resources.ClearCache();
    impl_->routines.reset();
    impl_->destroyer.ReleaseDestroyed();
    current = nullptr;
    impl_.reset();
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("No Engine::Runtime exists");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::RunFrame(double realDeltaSeconds) {
    Impl& s = *impl_;
    s.destroyer.ReleaseDestroyed();
    if (realDeltaSeconds < 0) realDeltaSeconds = 0;
    if (auto* clock = GetVirtualClock()) clock->Advance(realDeltaSeconds);
    s.time.BeginFrame(realDeltaSeconds);
    s.keyboard.BeginFrame();
    s.mainThread.Drain();
    s.resources.CompleteDue();
    s.scenes.RunScenePhase();
    s.components.RunBegin();
    s.components.RunUpdate();
    s.routines->RunRoutinePhase();
    // Tweens: their phase goes here, between the routines and the late steps.
    s.components.RunLateUpdate();
    s.routines->RunEndOfFramePhase();
    s.destroyer.RunDue(s.time.timeSinceStart);
    s.renderPort.Render();
}

void Runtime::RunFrames(int count, double realDeltaSeconds) {
    for (int i = 0; i < count; ++i) RunFrame(realDeltaSeconds);
}

void Runtime::RunFor(double seconds, double realDeltaSeconds) {
    if (realDeltaSeconds <= 0) {
        Debug::LogError("Runtime.RunFor needs a positive frame time");
        return;
    }
    // The small margin keeps rounding from adding a frame (0.1 s in 1/60 s steps is 6 frames).
    for (double elapsed = 0; elapsed + 1e-9 < seconds; elapsed += realDeltaSeconds) RunFrame(realDeltaSeconds);
}

void Runtime::RunRealtime(long maxFrames) {
    using Steady = std::chrono::steady_clock;
    auto last = Steady::now();
    for (long frame = 0; (maxFrames == 0 || frame < maxFrames) && !QuitRequested(); ++frame) {
        auto start = Steady::now();
        RunFrame(std::chrono::duration<double>(start - last).count());
        last = start;
        int fps = impl_->time.targetFrameRate;
        if (fps > 0)
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Steady::duration>(
                                                      std::chrono::duration<double>(1.0 / fps)));
    }
}

VirtualClock* Runtime::GetVirtualClock() {
    return dynamic_cast<VirtualClock*>(clock_.get());
}

bool Runtime::QuitRequested() const {
    return impl_->application.quitting;
}

RoutineScheduler& Runtime::Routines() {
    return *impl_->routines;
}

void Runtime::PostToMainThread(std::function<void()> work) {
    impl_->mainThread.Post(std::move(work));
}

}  // namespace Engine
