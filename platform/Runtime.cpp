#include "platform/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/Application.h"
#include "platform/Debug.h"
#include "platform/Input.h"
#include "platform/ThreadCpuTime.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine {

namespace {

Runtime* current = nullptr;

// A loop turn of the window's game that takes more of the main thread than
// this is logged in development builds: at 60 frames a second it leaves
// too little for the rest.
constexpr auto kLongFrameCpu = std::chrono::milliseconds(8);

// Game work in a turn beyond this leaves the render to the next turn. A
// screen's first frame, drawn whole with its new labels, takes 5-7 ms of
// the main thread with the software renderer: with more game work than
// this beside it, it would pass kLongFrameCpu.
constexpr auto kLongStepCpu = std::chrono::milliseconds(1);

void LogIfLong(std::chrono::nanoseconds used, std::int64_t frame) {
    if (used <= kLongFrameCpu) return;
    const auto tenths = std::chrono::duration_cast<std::chrono::microseconds>(used).count() / 100;
    Debug::Log("Long frame " + std::to_string(frame) + ": " + std::to_string(tenths / 10) + "." +
               std::to_string(tenths % 10) + " ms of main-thread CPU");
}

std::filesystem::path DefaultContentRoot(const std::string& variable) {
    const char* fromEnvironment = variable.empty() ? nullptr : std::getenv(variable.c_str());
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    std::error_code error;
    auto binaryFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (auto candidate : {binaryFolder / "content", binaryFolder.parent_path() / "content"})
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    return binaryFolder / "content";
}

template <class Port, class Default>
std::unique_ptr<Port> OrDefault(std::unique_ptr<Port> port) {
    return port ? std::move(port) : std::make_unique<Default>();
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : clock_(OrDefault<Clock, VirtualClock>(std::move(options.clock))),
      virtualClock_(dynamic_cast<VirtualClock*>(clock_.get())),
      renderPort_(OrDefault<RenderPort, NullRenderPort>(std::move(options.renderPort))),
      input_(OrDefault<InputSource, NullInputSource>(std::move(options.input))),
      audio_(OrDefault<AudioOutput, NullAudioOutput>(std::move(options.audio))) {
    if (current) throw std::logic_error("Only one Engine::Runtime may exist at a time");
    std::filesystem::path contentRoot = options.contentRoot.empty()
                                            ? DefaultContentRoot(options.product.contentVariable)
                                            : std::move(options.contentRoot);
    impl_ = std::make_unique<Impl>(std::move(options.product), std::move(options.dataFolder), std::move(contentRoot));
    impl_->presentation.mixer->SetOutput(audio_.get());
    current = this;
}

Runtime::~Runtime() {
    Application::Quit();
    impl_->destroyer.DropDelayed();
    impl_->scenes.DestroyAll();
    impl_->resources.ClearCache();
    impl_->routines.reset();
    impl_->presentation.tweens.Clear();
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
    Step(realDeltaSeconds);
    Render();
}

void Runtime::Render() {
    if (!renderPort_->WantsDrawList()) return;
    Presentation& presentation = impl_->presentation;
    const bool changed = presentation.drawListBuilder.Update(presentation.frame);
    renderPort_->Render(presentation.frame, changed);
}

// A frame's game work, everything but the render.
void Runtime::Step(double realDeltaSeconds) {
    Impl& s = *impl_;
    s.destroyer.ReleaseDestroyed();
    if (realDeltaSeconds < 0) realDeltaSeconds = 0;
    if (virtualClock_) virtualClock_->Advance(realDeltaSeconds);
    s.time.BeginFrame(realDeltaSeconds);
    for (const KeyEvent& event : input_->TakeEvents()) s.keyboard.Queue(event.key, event.down);
    for (const PointerEvent& event : input_->TakePointerEvents()) s.pointers.Queue(event);
    s.pointers.QueueScroll(input_->TakeScroll());
    s.keyboard.BeginFrame();
    s.pointers.BeginFrame(Input::MultiTouchEnabled());
    s.mainThread.Drain();
    s.resources.CompleteDue();
    s.scenes.RunScenePhase();
    s.components.RunBegin();
    s.components.RunUpdate();
    s.routines->RunRoutinePhase();
    s.presentation.tweens.Step(s.time.deltaTime, s.time.unscaledDeltaTime, s.time.frameCount);
    s.components.RunLateUpdate();
    s.routines->RunEndOfFramePhase();
    s.destroyer.RunDue(s.time.timeSinceStart);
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

// The real time until the next timed wait or delayed destruction falls due;
// none when nothing timed is pending or game time stands still.
std::optional<double> Runtime::TimeToNextDue() const {
    const Impl& s = *impl_;
    std::optional<double> next;
    const auto consider = [&next](double seconds) { next = std::min(next.value_or(seconds), std::max(seconds, 0.0)); };
    if (s.time.timeScale > 0) {
        for (const auto due : {s.routines->NextGameTimeDue(), s.destroyer.NextDue()})
            if (due) consider((*due - s.time.timeSinceStart) / s.time.timeScale);
    }
    if (const auto due = s.routines->NextRealTimeDue()) consider(*due - s.time.realtimeSinceStartup);
    return next;
}

bool Runtime::RunUntilIdle(double maxSeconds, double realDeltaSeconds) {
    if (realDeltaSeconds <= 0) {
        Debug::LogError("Runtime.RunUntilIdle needs a positive frame time");
        return false;
    }
    const double end = impl_->time.realtimeSinceStartup + maxSeconds;
    // Tweens move every frame; endless ones never end, so they do not hold the run.
    const auto tweening = [this] { return impl_->presentation.tweens.HasEnding(); };
    while (impl_->routines->HasRunning() || impl_->destroyer.NextDue() || tweening()) {
        double delta = realDeltaSeconds;
        if (!impl_->routines->HasFrameWaits() && !tweening()) {
            const auto jump = TimeToNextDue();
            if (!jump) return false;
            delta = *jump;
        }
        if (impl_->time.realtimeSinceStartup + delta > end) return false;
        RunFrame(delta);
    }
    return true;
}

void Runtime::RunRealtime(long maxFrames) {
    using Steady = std::chrono::steady_clock;
    const auto seconds = [](double s) { return std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(s)); };
    const auto step = seconds(kFixedStepSeconds);
    // The first game frame runs at once.
    auto last = Steady::now();
    Steady::duration pending = step;
    long frames = 0;
    const bool watchCpu = Application::IsDevelopmentBuild();
    bool renderWaited = false;
    while ((maxFrames == 0 || frames < maxFrames) && !QuitRequested()) {
        const auto loopStart = Steady::now();
        const auto cpuStart = ThreadCpuTime();
        renderPort_->BeginTurn();
        pending += loopStart - last;
        last = loopStart;
        for (int steps = 0; pending >= step && steps < kMaxCatchUpSteps; ++steps) {
            Step(kFixedStepSeconds);
            pending -= step;
            if (++frames == maxFrames || QuitRequested()) break;
        }
        if (pending >= step) pending = Steady::duration::zero();
        // A turn whose game work ran long (a scene built, a board laid out)
        // leaves its render to the next turn, so that no one turn both
        // builds a scene and draws it whole. Never two turns in a row: the
        // screen does not wait on game work.
        renderWaited = !renderWaited && ThreadCpuTime() - cpuStart > kLongStepCpu;
        if (!renderWaited) Render();
        if (watchCpu) LogIfLong(ThreadCpuTime() - cpuStart, impl_->time.frameCount);
        const int fps = impl_->time.targetFrameRate;
        // Unpaced, the loop still waits for the next game frame to fall due.
        const auto period = fps > 0 ? std::max(seconds(1.0 / fps), step) : step;
        std::this_thread::sleep_until(std::max(loopStart + period, last + (step - pending)));
    }
}

void Runtime::RunUnpaced(long maxFrames) {
    for (long frames = 0; (maxFrames == 0 || frames < maxFrames) && !QuitRequested(); ++frames)
        RunFrame(kFixedStepSeconds);
}

VirtualClock* Runtime::GetVirtualClock() { return virtualClock_; }

bool Runtime::QuitRequested() const {
    return impl_->application.quitting;
}

bool Runtime::HasRunningRoutines() const {
    return impl_->routines->HasRunning();
}

void Runtime::PostToMainThread(std::function<void()> work) {
    impl_->mainThread.Post(std::move(work));
}

}  // namespace Engine
