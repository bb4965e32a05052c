/*
 * Loads a start layout as three lists of the same id-and-position record; the child element's name
 * alone decides whether an entry is an item, a queued spawn or a blocker.
 */
#include "state/defs/field/StartupItemsInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

StartFieldItemInfo& StartFieldItemInfo::Load(pugi::xml_node element) {
    Pos = Common::PositionInfo::FromNode(element);
    Id = DefsXml::XmlUtils::GetAttrValue(element, "id", "");
    return *this;
}

StartupItemsInfo& StartupItemsInfo::Load(pugi::xml_node element) {
    Field = DefsXml::LoadList<StartFieldItemInfo>(element, "item");
    // Several entries may share a position; their document order is then the order of production.
    Spawn = DefsXml::LoadList<StartFieldItemInfo>(element, "spawn");
    ItemAnomalies = DefsXml::LoadList<StartFieldItemInfo>(element, "item_anomaly");
    return *this;
}

}  // namespace Velmoran::State
