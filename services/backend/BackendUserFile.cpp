/*
 * Keeps a 64-bit user id in memory and mirrors it to a small text file. Read goes to the disk only
 * while the cached id is 0, and Write does nothing for an id equal to the cached one.
 */
#include "services/backend/BackendUserFile.h"

#include <array>
#include <exception>
#include <stdexcept>

#include "core/utils/Base64.h"
#include "platform/Debug.h"
#include "platform/Files.h"
#include "platform/Prefs.h"
#include "services/backend/BackendConfig.h"

namespace Velmoran::Backend {

std::int64_t BackendUserFile::Read() {
    if (cached_ != 0 || !Engine::Files::Exists(FILE_NAME)) return cached_;
    try {
        const auto bytes = Quenzal::Utils::Base64::Decode(Engine::Files::ReadAllText(FILE_NAME, 64));
        if (!bytes || bytes->size() < 8) throw std::runtime_error("not the Base64 text of 8 bytes");
        std::uint64_t value = 0;
        // Builds the value from the highest byte down, so the bytes 01 02 followed by six zeros
        // give 0x0201, or 513.
        for (int i = 7; i >= 0; --i) value = (value << 8) | (*bytes)[static_cast<std::size_t>(i)];
        cached_ = static_cast<std::int64_t>(value);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("GDPR.ReadUserFromFile exception: ") + error.what());
        Engine::Prefs::SetInt(BackendConfig::BACKEND_UP_TO_DATE_PREFS_KEY, 0);
    }
    return cached_;
}

void BackendUserFile::Write(std::int64_t id) {
    if (id == cached_) return;
    // The new id serves the rest of this run even when the write below fails, which is only
    // logged.
    cached_ = id;
    std::array<std::uint8_t, 8> bytes{};
    auto value = static_cast<std::uint64_t>(id);
    // Lowest byte first, the order Read expects.
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(value & 0xFF);
        value >>= 8;
    }
    try {
        Engine::Files::WriteAllText(FILE_NAME, Quenzal::Utils::Base64::Encode(bytes));
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("GDPR.WriteUserToFile exception: ") + error.what());
    }
}

}  // namespace Velmoran::Backend
