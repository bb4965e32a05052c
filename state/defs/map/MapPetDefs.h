#pragma once
#include <vector>

#include <pugixml.hpp>

#include "state/defs/story/PetInfo.h"

namespace Velmoran::State {

// The pets of the map (element "map_pets"), in document order.
struct MapPetDefs {
    std::vector<PetInfo> Pets;  // each "pet"

    MapPetDefs& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
