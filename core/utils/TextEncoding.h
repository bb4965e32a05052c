#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Conversions between the UTF-8 texts of the game and other encodings.

namespace Quenzal::Utils::TextEncoding {

// The text with every invalid UTF-8 sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);

// UTF-16 code units of a UTF-8 text (invalid sequences become U+FFFD).
std::u16string ToUtf16(std::string_view utf8);

// Decodes file content by its byte-order mark (UTF-8, UTF-16 LE/BE, UTF-32
// LE/BE), else as UTF-8; the mark itself is dropped.
std::string DecodeWithByteOrderMark(std::string_view bytes);

}  // namespace Quenzal::Utils::TextEncoding
