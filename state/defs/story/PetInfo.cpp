/*
 * Reads a map pet and its nested phrases from XML: PetInfo hands its "phrases" child to
 * PetPhrasesInfo, whose own Load reads the condition and the lines.
 */
#include "state/defs/story/PetInfo.h"

#include "core/xml/XmlLists.h"
#include "state/defs/DefsXml.h"

namespace Velmoran::State {

PetPhrasesInfo& PetPhrasesInfo::Load(pugi::xml_node element) {
    PhrasesCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "phrases_condition");
    // Only the locale keys are kept, and assigning the list replaces earlier ones.
    Phrases = DefsXml::XmlUtils::LoadNodeList(element, "phrase", "loc_key");
    return *this;
}

PetInfo& PetInfo::Load(pugi::xml_node element) {
    Id = DefsXml::XmlUtils::GetAttrValue(element, "id", "");
    ShowCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_condition");
    PhrasesInfo = DefsXml::LoadChild<PetPhrasesInfo>(element, "phrases");
    return *this;
}

}  // namespace Velmoran::State
