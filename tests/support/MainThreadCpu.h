#pragma once
#include <chrono>

#include "platform/ThreadCpuTime.h"

namespace Testing {

// Keeps the calling thread busy until it has used `amount` of CPU: a turn
// of the game loop made long by its own work, not by a wait.
inline void UseMainThreadCpu(std::chrono::nanoseconds amount) {
    for (const auto start = Engine::ThreadCpuTime(); Engine::ThreadCpuTime() - start < amount;) {
    }
}

}  // namespace Testing
