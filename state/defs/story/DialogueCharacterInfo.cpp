/*
 * Builds a dialogue speaker in two steps: the constructor turns the id into its enum value, then
 * Load adds the locale key.
 */
#include "state/defs/story/DialogueCharacterInfo.h"

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlError.h"

namespace Velmoran::State {

DialogueCharacterInfo::DialogueCharacterInfo(const std::string& id) {
    const auto character = Quenzal::Utils::EnumFromName<CharacterType>(id);
    // Dereferencing an empty result below would be undefined, so an unknown id has to leave the
    // constructor here.
    if (!character) {
        throw Quenzal::Utils::XmlUtils::XmlError("Defs. Character id '" + id + "' is not a CharacterType name");
    }
    Character = *character;
}

DialogueCharacterInfo& DialogueCharacterInfo::Load(pugi::xml_node element) {
    Name = Quenzal::Utils::XmlUtils::GetAttrValue(element, "name_node", "");
    return *this;
}

}  // namespace Velmoran::State
