#pragma once
#include <string>

#include "windows/IconCatalogue.h"

namespace Velmoran::Game {

// Pictures by item id; callers pass lower-case ids, compared exactly.
using IconsConfig = IconCatalogue<std::string>;

}  // namespace Velmoran::Game
