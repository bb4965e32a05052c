/*
 * Reads a story dialogue with its condition and phrases. The id has to be in place before Load,
 * since the error message quotes it.
 */
#include "state/defs/story/DialogueInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

DialogueInfo& DialogueInfo::Load(pugi::xml_node element) {
    Condition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "condition");
    const pugi::xml_node phrases = DefsXml::XmlUtils::SelectSingleNode(element, "phrases");
    // Only a missing "phrases" element is refused; one without any phrase in it passes this check.
    if (!phrases) throw DefsXml::XmlError("Defs. Dialogue '" + Id + "' has no phrases");
    Phrases = DefsXml::LoadList<DialoguePhraseInfo>(phrases, "phrase");
    Repeatable = DefsXml::XmlUtils::GetAttrValue(element, "repeat", Repeatable);
    Custom = DefsXml::XmlUtils::GetAttrValue(element, "custom", Custom);
    Delay = DefsXml::XmlUtils::GetAttrValue(element, "delay", Delay);
    return *this;
}

}  // namespace Velmoran::State
