#pragma once
#include <cstdint>
#include <string>

namespace Velmoran::Backend {

// The data of a policy reply ("data" of the reply's envelope), as far as the
// game reads it.
struct ResponseUserDto {
    std::int64_t id = 0;
    bool acceptedLastPolicy = false;

    // Reads a whole reply {"status", "data": {...}, "errorDto": [...]};
    // throws std::runtime_error, with what is wrong, for any other text.
    static ResponseUserDto FromReply(const std::string& body);
};

}  // namespace Velmoran::Backend
