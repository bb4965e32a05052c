/*
 * Reads a cell's position, gravity and optional portal.
 */
#include "state/defs/field/CellInfo.h"

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlChildren.h"

namespace Velmoran::State {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

CellInfo& CellInfo::Load(pugi::xml_node element) {
    Pos = Common::PositionInfo::FromNode(element);
    Gravity = XmlUtils::GetAttrValue(element, "gravity", Game::Match::Direction::DOWN);
    // Without a "portal" child the node is null and has neither "col" nor "row", so Portal becomes
    // empty.
    Portal = Common::PositionInfo::NullableFromNode(XmlUtils::SelectSingleNode(element, "portal"));
    return *this;
}

}  // namespace Velmoran::State
