#include "state/pets/PetState.h"

namespace Velmoran::State::Pet {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

PetState& PetState::Load(XmlUtils::XmlElement node) {
    ReceivedPets = XmlUtils::LoadNodeDict(node, "received_pets", false);
    return *this;
}

void PetState::Save(XmlUtils::XmlElement elem) const { XmlUtils::SaveNodeDict(elem, "received_pets", ReceivedPets); }

}  // namespace Velmoran::State::Pet
