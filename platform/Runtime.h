#pragma once
#include <functional>
#include <memory>

#include "platform/Clock.h"

namespace Engine {

class RoutineScheduler;

// The engine instance: owns scenes, objects, routines, resources and the frame
// loop. Exactly one exists at a time (the game binary makes one; each test
// makes its own). Destroying it quits: every object is destroyed, so
// OnRemoved runs everywhere.
//
// A frame: clock, input, main-thread queue (with due async resource loads),
// scene phase (destroys, builds, scene-loaded notifications), pending OnBegin,
// per-frame steps, routines, tweens, late steps, end-of-frame waits, due
// delayed destructions, render.
//
// Engine calls made while no Runtime exists (creating objects, scene and
// resource calls) throw std::logic_error from Current().
class Runtime {
public:
    explicit Runtime(std::unique_ptr<Clock> clock = std::make_unique<VirtualClock>());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // One frame of `realDeltaSeconds` unscaled time. A VirtualClock advances by it.
    void RunFrame(double realDeltaSeconds);
    // Frames of equal length, instantly (tests).
    void RunFrames(int count, double realDeltaSeconds = 1.0 / 60);
    // Frames until `seconds` of real time have passed.
    void RunFor(double seconds, double realDeltaSeconds = 1.0 / 60);
    // The game binary's loop: real time, paced to the target frame rate, until
    // Application::Quit or `maxFrames` (0: no limit).
    void RunRealtime(long maxFrames = 0);

    Clock& GetClock() { return *clock_; }
    VirtualClock* GetVirtualClock();  // null for a system clock

    bool QuitRequested() const;
    RoutineScheduler& Routines();
    // Hands work to the main thread: it runs in the main-thread phase of the
    // next frame, in posting order. Safe to call from any thread.
    void PostToMainThread(std::function<void()> work);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
