#pragma once
#include <string>
#include <string_view>

namespace Velmoran::Backend {

// The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view text);

}  // namespace Velmoran::Backend
