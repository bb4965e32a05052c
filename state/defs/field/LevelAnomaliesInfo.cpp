/*
 * Loads the blockers a level starts with. LevelAnomaliesInfo builds two lists from differently
 * named children of one element, and each entry reads its own id and position.
 */
#include "state/defs/field/LevelAnomaliesInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

namespace XmlUtils = DefsXml::XmlUtils;

CellAnomalyInfo& CellAnomalyInfo::Load(pugi::xml_node element) {
    Id = XmlUtils::GetAttrValue(element, "id", "");
    Pos = Common::PositionInfo::FromNode(element);
    return *this;
}

BlockedItemInfo& BlockedItemInfo::Load(pugi::xml_node element) {
    Id = XmlUtils::GetAttrValue(element, "id", "");
    Pos = Common::PositionInfo::FromNode(element);
    OffsetX = XmlUtils::GetAttrValue(element, "offset_x", 0.0f);
    OffsetY = XmlUtils::GetAttrValue(element, "offset_y", 0.0f);
    // Way points are child elements, unlike the offsets, which are attributes of the item itself.
    WayPoints = DefsXml::LoadPositions(element, "way_point");
    return *this;
}

LevelAnomaliesInfo& LevelAnomaliesInfo::Load(pugi::xml_node element) {
    // Each list picks its children by name, so mixing the two kinds in the element has no effect
    // on the result.
    CellAnomalies = DefsXml::LoadList<CellAnomalyInfo>(element, "cell_anomaly");
    BlockedItems = DefsXml::LoadList<BlockedItemInfo>(element, "blocked_item");
    return *this;
}

}  // namespace Velmoran::State
