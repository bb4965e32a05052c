#pragma once
#include <chrono>

namespace Engine {

// The CPU time the calling thread has used: its own work, not the time it
// spent waiting or asleep.
std::chrono::nanoseconds ThreadCpuTime();

}  // namespace Engine
