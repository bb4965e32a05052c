#pragma once
#include <cstdint>
#include <string>

namespace Engine {

// A notification the system shows `delaySeconds` from when it is added.
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    std::int64_t delaySeconds = 0;
    // The pictures a phone shows it with, by resource name.
    std::string icon{};
    std::string largeIcon{};
};

}  // namespace Engine
