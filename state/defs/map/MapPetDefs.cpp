/*
 * Loads the pets of the map and looks them up by id.
 */
#include "state/defs/map/MapPetDefs.h"

#include <algorithm>

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

// With duplicate ids the first pet wins. The pointer leads into Pets, so it goes stale once Load
// assigns the list again.
const PetInfo* MapPetDefs::Find(const std::string& id) const {
    const auto found = std::find_if(Pets.begin(), Pets.end(), [&](const PetInfo& pet) { return pet.Id == id; });
    return found == Pets.end() ? nullptr : &*found;
}

MapPetDefs& MapPetDefs::Load(pugi::xml_node element) {
    Pets = DefsXml::LoadList<PetInfo>(element, "pet");
    return *this;
}

}  // namespace Velmoran::State
