#pragma once
#include <pugixml.hpp>

namespace Velmoran::State {

// The star chest (element "map_chests").
struct ChestInfo {

    ChestInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
