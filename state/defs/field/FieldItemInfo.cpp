/*
 * Reads an item kind with fixed fallbacks, so loading replaces every field, including the id given
 * to the constructor, and a flag absent from the element becomes false.
 */
#include "state/defs/field/FieldItemInfo.h"

#include "core/xml/XmlAttributes.h"

namespace Velmoran::State {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

FieldItemInfo& FieldItemInfo::Load(pugi::xml_node element) {
    Id = XmlUtils::GetAttrValue(element, "id", "");
    CanAppearInBowler = XmlUtils::GetAttrValue(element, "can_appear_in_bowler", false);
    EmbeddedAnomaly = XmlUtils::GetAttrValue(element, "embedded_anomaly", "");
    return *this;
}

}  // namespace Velmoran::State
