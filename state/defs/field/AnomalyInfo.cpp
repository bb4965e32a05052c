/*
 * Loads blocker kinds and the cell blockers they spread. AnomalyInfo reads its own attributes,
 * then builds its spawn list through AnomalySpawnInfo, so one catalogue element yields the whole
 * record.
 */
#include "state/defs/field/AnomalyInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

namespace XmlUtils = DefsXml::XmlUtils;

AnomalySpawnInfo& AnomalySpawnInfo::Load(pugi::xml_node element) {
    Id = XmlUtils::GetNotEmptyStringAttr(element, "id");
    Delay = XmlUtils::GetAttrValue(element, "delay", 0.0f);
    // The position sits on the spawn element itself, beside the id, so the same node is passed on.
    Offset = Common::PositionInfo::NullableFromNode(element);
    return *this;
}

AnomalyInfo& AnomalyInfo::Load(pugi::xml_node element) {
    // The fallbacks here are fixed values, not the current ones, so loading again clears flags the
    // element no longer sets; even the id given to the constructor is replaced.
    Id = XmlUtils::GetAttrValue(element, "id", "");
    BreakOrder = XmlUtils::GetAttrValue(element, "break_order", 0);
    CanContainItem = XmlUtils::GetAttrValue(element, "can_contain_item", false);
    IsItemLocker = XmlUtils::GetAttrValue(element, "is_item_locker", false);
    IsCellLocker = XmlUtils::GetAttrValue(element, "is_cell_locker", false);
    IsDeliveryTarget = XmlUtils::GetAttrValue(element, "is_delivery_target", false);
    SpawnItemId = XmlUtils::GetAttrValue(element, "spawn_item_id", "");
    SpawnCellAnomalyId = XmlUtils::GetAttrValue(element, "spawn_cell_anomaly_id", "");
    SpawnCellAnomalies = DefsXml::LoadList<AnomalySpawnInfo>(element, "spawn_cell_anomaly");
    return *this;
}

}  // namespace Velmoran::State
