/*
 * Reads the calling thread's CPU clock and joins its seconds and nanoseconds into one duration.
 */
#include "platform/ThreadCpuTime.h"

#include <ctime>

namespace Engine {

std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace Engine
