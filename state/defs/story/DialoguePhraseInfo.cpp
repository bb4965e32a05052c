/*
 * Reads one dialogue phrase from its XML element. The main speaker must match an enum name or the
 * load stops, while the second one is looked up loosely and may stay empty.
 */
#include "state/defs/story/DialoguePhraseInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {
namespace {

// The speaker named in any letter case; none for another text.
std::optional<CharacterType> AnyCaseCharacter(const std::string& text) {
    // Names are compared in declaration order and the first match wins; a text that matches no
    // entry, such as an absent attribute's empty string, falls through to none.
    for (const auto& entry : Quenzal::Utils::EnumEntries<CharacterType>())
        if (Quenzal::Utils::EnumNamesDetail::EqualNames(entry.name, text, false)) return entry.value;
    return std::nullopt;
}

}  // namespace

DialoguePhraseInfo& DialoguePhraseInfo::Load(pugi::xml_node element) {
    namespace XmlUtils = DefsXml::XmlUtils;
    const auto character = Quenzal::Utils::EnumFromName<CharacterType>(XmlUtils::GetAttrValue(element, "character", ""));
    if (!character) DefsXml::ThrowBadValue(element, "character", "CharacterType");
    Character = *character;
    MainCharacterFlip = XmlUtils::GetAttrValue(element, "main_character_flip", false);
    OtherCharacter = AnyCaseCharacter(XmlUtils::GetAttrValue(element, "other_character", ""));
    OtherCharacterFlip = XmlUtils::GetAttrValue(element, "other_character_flip", false);
    Text = XmlUtils::GetAttrValue(element, "text_node", "");
    return *this;
}

}  // namespace Velmoran::State
