#pragma once
#include <string_view>

namespace Quenzal::Utils {

// Bundle names go into download addresses and cache folders, so only plain
// names are accepted: 1 to 128 letters, digits, '_', '-' and '.', without "..".
bool IsPlainBundleName(std::string_view name);

}  // namespace Quenzal::Utils
