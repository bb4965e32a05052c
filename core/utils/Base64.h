#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quenzal::Utils::Base64 {

// Standard alphabet with "=" padding, no line breaks.
std::string Encode(std::span<const std::uint8_t> bytes);
std::string Encode(std::string_view bytes);

// Strict reading: blanks (space, tab, CR, LF) anywhere are skipped; the rest
// must be a multiple of 4 characters of the alphabet, with at most two "=" and
// only at the end. Anything else gives nullopt. The empty text gives no bytes.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace Quenzal::Utils::Base64
