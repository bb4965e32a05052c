#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "state/defs/story/PetInfo.h"

namespace Velmoran::State {

// The pets of the map (element "map_pets"), in document order.
struct MapPetDefs {
    std::vector<PetInfo> Pets;  // each "pet"

    // The pet of that id; none when there is no such pet.
    const PetInfo* Find(const std::string& id) const;

    MapPetDefs& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
