#include "state/defs/map/MapPetDefs.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

MapPetDefs& MapPetDefs::Load(pugi::xml_node element) {
    Pets = DefsXml::LoadList<PetInfo>(element, "pet");
    return *this;
}

}  // namespace Velmoran::State
