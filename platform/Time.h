#pragma once
#include <cstdint>

namespace Engine::Time {

// Values of the current frame, set by Runtime at the start of each frame
// (FrameCount is 1 during the first frame). Without a Runtime they read as
// before the first frame.
float DeltaTime();               // scaled by TimeScale
float UnscaledDeltaTime();
double TimeSinceStart();         // scaled game time since the runtime started
double RealtimeSinceStartup();   // unscaled
std::int64_t FrameCount();
float TimeScale();
// May be 0: scaled time stops. Takes effect from the next frame; a negative
// scale is an engine error and counts as 0.
void SetTimeScale(float scale);
int TargetFrameRate();           // 60 until set
// Paces the renders of Runtime::RunRealtime (game frames keep their fixed
// step); 0 or less, or above 60: one render per game frame.
void SetTargetFrameRate(int fps);

// Device wall clock, from the runtime's Clock (virtual in tests).
double UtcNowSeconds();          // Unix seconds, fractional
int LocalUtcOffsetSeconds();     // local time = UTC + offset

}  // namespace Engine::Time
