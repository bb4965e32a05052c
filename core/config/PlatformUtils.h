#pragma once
#include <string>

namespace Quenzal::Utils::PlatformUtils {

// The store the build is published in; none here.
inline std::string GetAppStoreName() { return {}; }

}  // namespace Quenzal::Utils::PlatformUtils
