/*
 * Reads a board area whose position, size and goals all come from the one sublevel element. A
 * missing width or height becomes -1, not 0.
 */
#include "state/defs/level/SublevelInfo.h"

#include "core/xml/XmlAttributes.h"

namespace Velmoran::State {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

SublevelInfo& SublevelInfo::Load(pugi::xml_node element) {
    Pos = Common::PositionInfo::FromNode(element);
    Width = XmlUtils::GetAttrValue(element, "width", -1);
    Height = XmlUtils::GetAttrValue(element, "height", -1);
    SubGoals.Load(element);
    return *this;
}

}  // namespace Velmoran::State
