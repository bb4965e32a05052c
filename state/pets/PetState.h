#pragma once
#include "core/xml/XmlDicts.h"
#include "core/xml/XmlRecords.h"
#include "state/defs/map/MapPetDefs.h"

namespace Velmoran::State::Pet {

// The freed pets (element "pets"): one "received_pets" child per pet id with
// its "value".
struct PetState {
    Quenzal::Utils::XmlUtils::XmlDict<bool> ReceivedPets;

    // A child without an id or of a pet `defined` does not hold is dropped,
    // logged; an unreadable value reads false.
    PetState& Load(Quenzal::Utils::XmlUtils::XmlElement node, const MapPetDefs& defined);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Pet
