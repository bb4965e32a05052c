#pragma once
#include <string_view>

namespace Quenzal::Utils {

// A named profiling scope. It measures nothing in this build; it marks the
// places worth profiling.
class ProfilePart {
public:
    explicit ProfilePart(std::string_view /*name*/) {}
    ProfilePart(const ProfilePart&) = delete;
    ProfilePart& operator=(const ProfilePart&) = delete;
};

}  // namespace Quenzal::Utils
