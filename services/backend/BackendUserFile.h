#pragma once
#include <cstdint>

namespace Velmoran::Backend {

// The backend's user id, kept in the file "user" of the persistent data
// folder as the Base64 text of its 8 bytes, little-endian, and cached.
class BackendUserFile {
public:
    static constexpr const char* FILE_NAME = "user";

    // 0 when there is no file; a broken file is logged, counts as 0 and
    // marks the backend stale.
    std::int64_t Read();
    void Write(std::int64_t id);

private:
    std::int64_t cached_ = 0;
};

}  // namespace Velmoran::Backend
