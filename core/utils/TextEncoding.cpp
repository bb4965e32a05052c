/*
 * Turns bytes of uncertain encoding into well-formed UTF-8, and UTF-8 into UTF-16.
 * DecodeWithByteOrderMark strips the mark and hands the rest to SanitizeUtf8 or, for two- and
 * four-byte units, to DecodeUnits. UTF-8 input is decoded by NextCodePoint alone, which moves the
 * caller's position forward by at least one byte per call, so the loops over it end. Bad input is
 * not reported: it shows up as U+FFFD in the result.
 */
#include "core/utils/TextEncoding.h"

#include <cstdint>
#include <cstring>

namespace Quenzal::Utils::TextEncoding {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `pos` and advances past it; an invalid sequence
// (bad lead or continuation byte, overlong form, surrogate, beyond U+10FFFF)
// gives U+FFFD and advances past its longest valid prefix.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos++);
    if (lead < 0x80) return lead;
    int extra;
    char32_t cp;
    // The range allowed for the next continuation byte. Some leads narrow it for the first one,
    // and the loop then widens it again for the rest.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        // After E0 a second byte below A0 would be an overlong form of something under U+0800;
        // after ED one above 9F would be a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        // After F0 a second byte below 90 would encode less than U+10000; after F4 one above 8F
        // would pass U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        // The byte that does not fit is left unread and starts the next sequence: E2 82 41 gives
        // U+FFFD and then "A".
        if (pos >= s.size() || byte(pos) < low || byte(pos) > high) return kReplacement;
        // Six bits are added per byte. E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
        cp = (cp << 6) | (byte(pos++) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Code units of `bytes` taken `unitSize` bytes at a time in the given order.
std::string DecodeUnits(std::string_view bytes, int unitSize, bool bigEndian) {
    const auto unitAt = [&](std::size_t i) {
        char32_t unit = 0;
        for (int b = 0; b < unitSize; ++b) {
            const int shift = bigEndian ? 8 * (unitSize - 1 - b) : 8 * b;
            unit |= static_cast<char32_t>(static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(b)])) << shift;
        }
        return unit;
    };
    std::string out;
    const std::size_t size = static_cast<std::size_t>(unitSize);
    for (std::size_t i = 0; i + size <= bytes.size(); i += size) {
        char32_t cp = unitAt(i);
        // A high surrogate is joined with the next unit only when that unit is complete and a low
        // surrogate: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. Otherwise the next unit
        // is left for its own turn.
        if (unitSize == 2 && cp >= 0xD800 && cp <= 0xDBFF && i + 2 * size <= bytes.size()) {
            const char32_t next = unitAt(i + size);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (next - 0xDC00);
                i += size;
            }
        }
        // Surrogates still here are unpaired, or came from four-byte units, where they are not
        // valid.
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
        AppendUtf8(out, cp);
    }
    // Leftover bytes too few for a unit give one U+FFFD together, however many they are.
    if (bytes.size() % size != 0) AppendUtf8(out, kReplacement);
    return out;
}
// The length of the longest valid UTF-8 prefix. Runs of ASCII, most of any
// document, are skipped eight bytes at a time.
std::size_t ValidPrefixLength(std::string_view s) {
    // Bit 7 of each byte is set only outside ASCII. The mask is the same in each byte, so the
    // machine's byte order does not matter.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    std::size_t pos = 0;
    while (pos < s.size()) {
        std::uint64_t word;
        if (pos + sizeof word <= s.size()) {
            // Copied because the position may not be aligned for a direct eight-byte read.
            std::memcpy(&word, s.data() + pos, sizeof word);
            if ((word & kHighBits) == 0) {
                pos += sizeof word;
                continue;
            }
        }
        const std::size_t start = pos;
        // A genuine U+FFFD in the text decodes to the same value as an error. The length alone
        // cannot tell them apart, since a broken four-byte sequence can also span three bytes, so
        // the bytes are compared.
        if (NextCodePoint(s, pos) == kReplacement && !(pos - start == 3 && s.substr(start, 3) == "\xEF\xBF\xBD"))
            return start;
    }
    return pos;
}
}  // namespace

std::string SanitizeUtf8(std::string_view bytes) {
    const std::size_t valid = ValidPrefixLength(bytes);
    if (valid == bytes.size()) return std::string(bytes);
    std::string out;
    // A starting size only: one invalid byte grows to the three bytes of U+FFFD.
    out.reserve(bytes.size());
    out.append(bytes.substr(0, valid));
    for (std::size_t pos = valid; pos < bytes.size();) {
        const std::size_t start = pos;
        const char32_t cp = NextCodePoint(bytes, pos);
        if (cp == kReplacement && !(pos - start == 3 && bytes.substr(start, 3) == "\xEF\xBF\xBD"))
            AppendUtf8(out, kReplacement);
        else
            out.append(bytes.substr(start, pos - start));
    }
    return out;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: one to three bytes give one unit, and four bytes give two.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = NextCodePoint(utf8, pos);
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // U+1F600 less 0x10000 is 0xF600: its top ten bits, 0x3D, give D83D and its low ten,
            // 0x200, give DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string DecodeWithByteOrderMark(std::string_view bytes) {
    const auto startsWith = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    if (startsWith("\xEF\xBB\xBF"sv)) return SanitizeUtf8(bytes.substr(3));
    // Tested before the UTF-16 little-endian mark, which is the first half of this one. The sv
    // suffix keeps the zero bytes in the literal's length.
    if (startsWith("\xFF\xFE\x00\x00"sv)) return DecodeUnits(bytes.substr(4), 4, false);
    if (startsWith("\x00\x00\xFE\xFF"sv)) return DecodeUnits(bytes.substr(4), 4, true);
    if (startsWith("\xFF\xFE"sv)) return DecodeUnits(bytes.substr(2), 2, false);
    if (startsWith("\xFE\xFF"sv)) return DecodeUnits(bytes.substr(2), 2, true);
    return SanitizeUtf8(bytes);
}

}  // namespace Quenzal::Utils::TextEncoding
