/*
 * Reads one match-size threshold; without the attribute it becomes -1, even on a record that held
 * another value.
 */
#include "state/defs/level/MatchExclamationInfo.h"

#include "core/xml/XmlAttributes.h"

namespace Velmoran::State {

MatchExclamationInfo& MatchExclamationInfo::Load(pugi::xml_node element) {
    MatchedItemsCount = Quenzal::Utils::XmlUtils::GetAttrValue(element, "matched_items_count", -1);
    return *this;
}

}  // namespace Velmoran::State
