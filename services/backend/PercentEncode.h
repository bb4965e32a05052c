#pragma once
#include <string>
#include <string_view>

namespace Velmoran::Backend {

// The text as one URL path segment or query value: every byte but the
// unreserved ones (letters, digits, "-", ".", "_", "~") as "%XX".
std::string PercentEncode(std::string_view text);

}  // namespace Velmoran::Backend
