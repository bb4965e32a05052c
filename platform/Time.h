#pragma once
#include <cstdint>

namespace Engine::Time {

// Values of the current frame, set by Runtime at the start of each frame.
float DeltaTime();               // scaled by TimeScale
float UnscaledDeltaTime();
double TimeSinceStart();         // scaled game time since the runtime started
double RealtimeSinceStartup();   // unscaled
std::int64_t FrameCount();
float TimeScale();
void SetTimeScale(float scale);  // may be 0: scaled time stops
int TargetFrameRate();
void SetTargetFrameRate(int fps);

// Device wall clock, from the runtime's Clock (virtual in tests).
double UtcNowSeconds();          // Unix seconds, fractional
int LocalUtcOffsetSeconds();     // local time = UTC + offset

}  // namespace Engine::Time
