/*
 * Converts content hashes between text and bytes and computes them from data with OpenSSL's
 * SHA-256.
 */
#include "app/content/Hash128.h"

#include <openssl/evp.h>

#include <algorithm>

namespace Quenzal::Utils {

namespace {
// The digit's value from 0 to 15, or -1 for any other character, which Parse tests for.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Hash128 Hash128::Parse(std::string_view text) {
    Hash128 hash;
    if (text.size() != 32) return hash;
    for (std::size_t i = 0; i < 16; ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        // Returns a fresh hash, because the local one may already hold the bytes of earlier
        // digits.
        if (high < 0 || low < 0) return Hash128{};
        // "aF" gives 10 * 16 + 15 = 175, which ToString writes as "af".
        hash.bytes_[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return hash;
}

Hash128 Hash128::Of(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    Hash128 hash;
    // Keeps the first 16 of the digest's 32 bytes.
    std::copy_n(digest, hash.bytes_.size(), hash.bytes_.begin());
    return hash;
}

bool Hash128::IsValid() const {
    return std::any_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b != 0; });
}

std::string Hash128::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(32);
    for (std::uint8_t b : bytes_) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0xF];
    }
    return text;
}

}  // namespace Quenzal::Utils
