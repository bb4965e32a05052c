#pragma once
#include <string>

#include "core/utils/EnumNames.h"

namespace Tovask::Helpers::EnumHelpers {

// The value's name (its number when it has none) in lower case.
template <Quenzal::Utils::NamedEnum E>
std::string ToLower(E target) {
    std::string text = Quenzal::Utils::EnumToString(target);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The value's name (its number when it has none) in upper case.
template <Quenzal::Utils::NamedEnum E>
std::string ToUpper(E target) {
    std::string text = Quenzal::Utils::EnumToString(target);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace Tovask::Helpers::EnumHelpers
