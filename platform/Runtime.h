#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Clock.h"
#include "platform/InputSource.h"
#include "platform/ProductIdentity.h"
#include "platform/RenderPort.h"
#include "platform/audio/AudioOutput.h"

namespace Engine {

// What a Runtime is built with; whatever is left empty takes its default.
struct RuntimeOptions {
    std::unique_ptr<Clock> clock{};            // a VirtualClock
    std::unique_ptr<RenderPort> renderPort{};  // NullRenderPort: draws nothing
    std::unique_ptr<InputSource> input{};      // NullInputSource
    std::unique_ptr<AudioOutput> audio{};      // NullAudioOutput: plays nothing
    // The product's names; the defaults below are found by them.
    ProductIdentity product{};
    // The persistent data folder: $XDG_DATA_HOME/<product.dataFolderName>,
    // else ~/.local/share/<product.dataFolderName>. Without either, the first
    // file access throws std::logic_error.
    std::filesystem::path dataFolder{};
    // The content folder: the folder the variable product.contentVariable
    // names, else "content/" beside the binary or one folder up.
    std::filesystem::path contentRoot{};
};

// The engine instance: owns scenes, objects, routines, resources and the frame
// loop, its ports (clock, render, input, audio) and its services (the data folder
// with its fault injector, preferences, the content folder, the global random
// stream). Exactly one exists at a time (the game binary makes one; each test
// makes its own, and restarts by making a new one on the same data folder).
// Destroying it quits: every object is destroyed, so OnRemoved runs everywhere.
//
// A frame: clock, input, main-thread queue (with due async resource loads),
// scene phase (destroys, builds, scene-loaded notifications), pending OnBegin,
// per-frame steps, routines, tweens, late steps, end-of-frame waits, due
// delayed destructions, render.
//
// Engine calls made while no Runtime exists (creating objects, scene,
// resource, file, preference and random calls) throw std::logic_error from
// Current().
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // The length of a game frame in the real-time loop.
    static constexpr double kFixedStepSeconds = 1.0 / 60;
    // Game frames one loop may run to catch up; time beyond them is dropped,
    // so a stall slows the game down instead of piling up frames.
    static constexpr int kMaxCatchUpSteps = 5;

    // One frame of `realDeltaSeconds` unscaled time, rendered. A VirtualClock advances by it.
    void RunFrame(double realDeltaSeconds);
    // Frames of equal length, instantly (tests).
    void RunFrames(int count, double realDeltaSeconds = kFixedStepSeconds);
    // Frames until `seconds` of real time have passed.
    void RunFor(double seconds, double realDeltaSeconds = kFixedStepSeconds);
    // Tests and simulations: runs until no routine, no delayed destruction and
    // no tween that ends by itself is left. While something waits on the next
    // frame or a per-frame check, or a tween plays,
    // frames are `realDeltaSeconds` long; otherwise one frame jumps the clock
    // straight to the next due wait. Gives up (false) after `maxSeconds` of
    // real time, or when nothing can come due (game-time waits at time scale 0).
    bool RunUntilIdle(double maxSeconds = 3600, double realDeltaSeconds = kFixedStepSeconds);
    // The game binary's loop, on real time: game frames of kFixedStepSeconds
    // as real time passes (at most kMaxCatchUpSteps per loop), then one
    // render, which a loop whose frames took long leaves to the next loop;
    // loops are paced to the target frame rate. Ends on
    // Application::Quit or after `maxFrames` game frames (0: no limit).
    void RunRealtime(long maxFrames = 0);
    // The headless game binary's loop: game frames of kFixedStepSeconds back
    // to back, each rendered, as fast as the CPU allows. Ends like RunRealtime.
    // Whatever follows time (a VirtualClock, timed waits) moves by the steps.
    void RunUnpaced(long maxFrames = 0);

    Clock& GetClock() { return *clock_; }
    VirtualClock* GetVirtualClock();  // null for a system clock
    RenderPort& GetRenderPort() { return *renderPort_; }
    InputSource& GetInputSource() { return *input_; }
    AudioOutput& GetAudioOutput() { return *audio_; }

    bool QuitRequested() const;
    // Whether any started routine has not ended yet.
    bool HasRunningRoutines() const;
    // Hands work to the main thread: it runs in the main-thread phase of the
    // next frame, in posting order. Safe to call from any thread.
    void PostToMainThread(std::function<void()> work);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    void Step(double realDeltaSeconds);
    void Render();
    std::optional<double> TimeToNextDue() const;

    std::unique_ptr<Clock> clock_;
    VirtualClock* virtualClock_;  // the clock when it is a virtual one: advanced every step
    std::unique_ptr<RenderPort> renderPort_;
    std::unique_ptr<InputSource> input_;
    // Outlives the objects, so sources stop their voices as they go.
    std::unique_ptr<AudioOutput> audio_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
