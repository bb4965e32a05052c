#pragma once
#include "core/xml/XmlDicts.h"
#include "core/xml/XmlRecords.h"

namespace Velmoran::State::Pet {

// The freed pets (element "pets"): one "received_pets" child per pet id with
// its "value".
struct PetState {
    Quenzal::Utils::XmlUtils::XmlDict<bool> ReceivedPets;

    // A child without an id raises XmlError; an unreadable value reads false.
    PetState& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Pet
