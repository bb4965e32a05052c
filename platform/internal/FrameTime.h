#pragma once
#include <cstdint>

namespace Engine {

// Frame times are sums of deltas and fall a hair short of round values (six
// frames of 1/60 s are not quite 0.1 s), so a due time this close counts as
// reached. Waits and delayed destructions share it, so that a routine waiting
// 0.1 s and an object destroyed after 0.1 s go in the same frame.
inline bool HasReached(double now, double due) {
    constexpr double tolerance = 1e-6;
    return now + tolerance >= due;
}

// The Runtime's time values, read through Engine::Time.
struct FrameTime {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double timeSinceStart = 0;
    double realtimeSinceStartup = 0;
    std::int64_t frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = 60;

    // Start of a frame of `realDelta` unscaled seconds.
    void BeginFrame(double realDelta) {
        unscaledDeltaTime = realDelta;
        deltaTime = realDelta * timeScale;
        timeSinceStart += deltaTime;
        realtimeSinceStartup += realDelta;
        ++frameCount;
    }
};

}  // namespace Engine
