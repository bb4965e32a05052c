/*
 * Reads the map button rules, a type and a condition for each.
 */
#include "state/defs/map/MapElementsInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

ElementInfo& ElementInfo::Load(pugi::xml_node element) {
    Type = DefsXml::XmlUtils::GetAttrValue(element, "type", MapElementType{});
    Condition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "condition");
    return *this;
}

MapElementsInfo& MapElementsInfo::Load(pugi::xml_node element) {
    // Order matters to MapElementsController, which takes the first rule of a type: with two
    // CHESTS rules, the second has no effect.
    MapElements = DefsXml::LoadList<ElementInfo>(element, "element");
    return *this;
}

}  // namespace Velmoran::State
