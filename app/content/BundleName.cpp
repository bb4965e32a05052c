/*
 * Tests a name against a fixed set of characters; the empty name is refused up front, because
 * all_of would accept it.
 */
#include "app/content/BundleName.h"

#include <algorithm>

namespace Quenzal::Utils {

bool IsPlainBundleName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name.find("..") != std::string_view::npos || name == ".") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

}  // namespace Quenzal::Utils
