#pragma once
#include <cstdint>

namespace Engine {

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
