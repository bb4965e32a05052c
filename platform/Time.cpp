/*
 * Reads and changes the FrameTime inside the current Runtime. The frame getters go through
 * Values(), which falls back to a default FrameTime when there is no Runtime; the setters have no
 * such fallback and need one. Wall-clock calls use the Runtime's Clock, or a SystemClock without
 * it.
 */
#include "platform/Time.h"

#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine::Time {

namespace {

// Without a Runtime the values read as before the first frame.
const FrameTime& Values() {
    // Static because the function returns a reference, which must outlive the call.
    static const FrameTime none;
    return Runtime::Exists() ? Runtime::Current().impl().time : none;
}

}  // namespace

float DeltaTime() {
    return static_cast<float>(Values().deltaTime);
}

float UnscaledDeltaTime() {
    return static_cast<float>(Values().unscaledDeltaTime);
}

double TimeSinceStart() {
    return Values().timeSinceStart;
}

double RealtimeSinceStartup() {
    return Values().realtimeSinceStartup;
}

std::int64_t FrameCount() {
    return Values().frameCount;
}

float TimeScale() {
    return Values().timeScale;
}

void SetTimeScale(float scale) {
    // The scale is corrected before it is stored: -0.5 is logged and kept as 0.
    if (scale < 0) {
        Debug::LogError("Time.SetTimeScale: a negative scale counts as 0");
        scale = 0;
    }
    Runtime::Current().impl().time.timeScale = scale;
}

int TargetFrameRate() {
    return Values().targetFrameRate;
}

void SetTargetFrameRate(int fps) {
    Runtime::Current().impl().time.targetFrameRate = fps;
}

double UtcNowSeconds() {
    return Runtime::Exists() ? Runtime::Current().GetClock().UtcNowSeconds() : SystemClock().UtcNowSeconds();
}

int LocalUtcOffsetSeconds() {
    return Runtime::Exists() ? Runtime::Current().GetClock().LocalUtcOffsetSeconds()
                             : SystemClock().LocalUtcOffsetSeconds();
}

}  // namespace Engine::Time
