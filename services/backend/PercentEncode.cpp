/*
 * Walks the text byte by byte, copying the unreserved characters and escaping the rest, so a
 * multi-byte UTF-8 character becomes several escapes.
 */
#include "services/backend/PercentEncode.h"

namespace Velmoran::Backend {

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Unsigned, so that a byte above 0x7F still gives table indexes of 0 to 15: 0xC3 becomes
        // "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                           byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (plain) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

}  // namespace Velmoran::Backend
