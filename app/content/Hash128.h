#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Quenzal::Utils {

// A 128-bit content hash, written as 32 lower-case hexadecimal digits. It keys
// the bundle cache; a bundle's hash is the first half of the SHA-256 digest of
// its file, so a downloaded bundle can be checked against its catalogue entry.
class Hash128 {
public:
    Hash128() = default;

    // 32 hexadecimal digits in either letter case; anything else gives the
    // all-zero hash, which names no bundle.
    static Hash128 Parse(std::string_view text);
    static Hash128 Of(std::string_view bytes);

    bool IsValid() const;  // not all zero
    std::string ToString() const;
    bool operator==(const Hash128&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace Quenzal::Utils
