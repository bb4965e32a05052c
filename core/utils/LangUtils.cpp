/*
 * Converts text to and from bytes and Base64, reads numbers from it and computes its checksum,
 * leaving codecs and number grammar to sibling utilities. Undecodable Base64 throws, while the
 * number readers report failure through their return value. Decoded Base64 passes through
 * StringFromBytes, so bytes that are not valid UTF-8 do not survive a round trip.
 */
#include "core/utils/LangUtils.h"

#include <array>

#include "core/utils/Base64.h"
#include "core/utils/CompositeFormat.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/TextEncoding.h"

namespace Quenzal::Utils::LangUtils {

namespace {
// The standard CRC-32 table of the reflected polynomial 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Eight steps, one per bit of the index: 0x80 shifts down to 1 in seven steps, and the
        // eighth yields 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> crc_32_tab = MakeCrcTable();

std::uint32_t Feed(std::uint32_t crc, std::uint8_t byte) { return crc_32_tab[(byte ^ crc) & 0xFF] ^ (crc >> 8); }
}  // namespace

std::vector<std::uint8_t> StringToBytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string StringFromBytes(std::span<const std::uint8_t> bytes) {
    return TextEncoding::SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string StringToBase64(std::string_view text) { return Base64::Encode(text); }

std::string StringFromBase64(std::string_view base64) {
    const auto bytes = Base64::Decode(base64);
    if (!bytes) throw FormatError("The input is not a valid Base-64 string.");
    return StringFromBytes(*bytes);
}

bool SafeParseInt(std::string_view str, std::int32_t& result) {
    const auto value = InvariantNumber::ParseInt32(str);
    // The output is overwritten on failure too, so a default placed there beforehand is lost.
    result = value.value_or(0);
    return value.has_value();
}

bool SafeParseFloat(std::string_view str, float& result) {
    const auto value = InvariantNumber::ParseFloat(str);
    result = value.value_or(0.0f);
    return value.has_value();
}

std::uint32_t CRC32String(std::string_view text) {
    const std::u16string units = TextEncoding::ToUtf16(text);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        crc = Feed(crc, static_cast<std::uint8_t>(*it >> 8));
        crc = Feed(crc, static_cast<std::uint8_t>(*it & 0xFF));
    }
    // Empty text skips the loop and gives 0, the inverse of the starting value.
    return ~crc;
}

}  // namespace Quenzal::Utils::LangUtils
