/*
 * Encodes bytes through OpenSSL and decodes with a loop of its own, which shifts 6-bit symbols
 * into a group and writes three bytes for every four symbols. Padding and group length are checked
 * on the way, and a short last group is finished after the loop.
 */
#include "core/utils/Base64.h"

#include <openssl/evp.h>

namespace Quenzal::Utils::Base64 {

namespace {
// The 6-bit value of an alphabet character, -1 for any other.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    // Rounds up to whole groups: 4 bytes need 4 * ((4 + 2) / 3) = 8 characters. The NUL that
    // EVP_EncodeBlock adds falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return text;
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string Encode(std::string_view bytes) {
    return Encode(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    std::size_t symbols = 0, padding = 0;
    for (char c : text) {
        if (IsSkipped(c)) continue;
        ++symbols;
        if (c == '=') {
            if (++padding > 2) return std::nullopt;
            continue;
        }
        const int sextet = SextetOf(c);
        if (sextet < 0 || padding > 0) return std::nullopt;  // outside the alphabet, or after "="
        group = (group << 6) | static_cast<std::uint32_t>(sextet);
        // A group with padding never gets here, since "=" continues above; its bits stay in group
        // for the code after the loop.
        if (symbols % 4 == 0) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
        }
    }
    if (symbols % 4 != 0) return std::nullopt;
    // "QUI=" leaves 18 bits, 66824: shifting by 10 gives 65 and by 2 gives 66, the bytes of "AB".
    // The lowest 2 bits are dropped.
    if (padding == 1) {  // a last group of 3 symbols: 2 bytes
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    } else if (padding == 2) {  // of 2 symbols: 1 byte
        bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    }
    return bytes;
}

}  // namespace Quenzal::Utils::Base64
