/*
 * Turns the received pets into one child element per id and back, emptying the map before it
 * loads.
 */
#include "state/pets/PetState.h"

#include "state/SavedAttr.h"

namespace Velmoran::State::Pet {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

PetState& PetState::Load(XmlUtils::XmlElement node, const MapPetDefs& defined) {
    constexpr std::string_view kRecord = "Pet.State";
    ReceivedPets.clear();
    XmlUtils::ForEachSavedEntry(node, "received_pets", kRecord, [&](const std::string& id, XmlUtils::XmlElement child) {
        // Called for its check alone: an id without a definition does not get as far as the insert
        // below.
        DefinitionOf(defined.Find(id));
        ReceivedPets.insert_or_assign(id, XmlUtils::ReadSavedBool(child, "value", false, kRecord));
    });
    return *this;
}

void PetState::Save(XmlUtils::XmlElement elem) const { XmlUtils::SaveNodeDict(elem, "received_pets", ReceivedPets); }

}  // namespace Velmoran::State::Pet
