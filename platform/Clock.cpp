/*
 * Reads wall time and the local UTC offset from the operating system.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace Engine {

double SystemClock::UtcNowSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::LocalUtcOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, daylight saving included: 3600 for UTC+1.
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace Engine
