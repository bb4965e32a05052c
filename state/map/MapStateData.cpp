#include "state/map/MapStateData.h"

#include "core/xml/XmlAttributes.h"
#include "state/defs/DefsXml.h"

namespace Velmoran::State {
namespace {

namespace XmlUtils = DefsXml::XmlUtils;

MapState ReadMapState(pugi::xml_node element) {
    if (!XmlUtils::HasAttrValue(element, "state")) return MapState::IN_PROGRESS;
    std::string text;
    XmlUtils::TryGetAttrValue(element, "state", text);
    if (auto state = Quenzal::Utils::EnumFromName<MapState>(text)) return *state;
    DefsXml::ThrowBadValue(element, "state", "MapState");
}

}  // namespace

template <class E>
IdStateProgress<E>& IdStateProgress<E>::Load(pugi::xml_node element) {
    Id = XmlUtils::GetNotEmptyStringAttr(element, "id");
    State = static_cast<E>(XmlUtils::GetAttrValue(element, "state", static_cast<std::int32_t>(E::DISABLED)));
    return *this;
}

template <class E>
void IdStateProgress<E>::Save(pugi::xml_node element) const {
    XmlUtils::AddAttrValue(element, "id", Id);
    XmlUtils::AddAttrValue(element, "state", static_cast<std::int32_t>(State));
}

template struct IdStateProgress<ZoneState>;
template struct IdStateProgress<QuestState>;

MapProgress::MapProgress(const MapDataInfo& map) : Id(map.Name) {
    for (const auto& [zoneId, zone] : map.MapZones) ZonesProgress.Set(zoneId, ZoneProgress(zoneId));
}

MapProgress& MapProgress::Load(pugi::xml_node element) {
    Id = XmlUtils::GetAttrValue(element, "id", Id);
    DefsXml::ForEachChild(element, "zones_progress", [&](pugi::xml_node child) {
        ZoneProgress zone;
        zone.Load(child);
        const std::string zoneId = zone.Id;
        ZonesProgress.Set(zoneId, std::move(zone));
    });
    State = ReadMapState(element);
    return *this;
}

void MapProgress::Save(pugi::xml_node element) const {
    XmlUtils::AddAttrValue(element, "id", Id);
    XmlUtils::AddAttrValue(element, "state", State);
    for (const auto& [zoneId, zone] : ZonesProgress) zone.Save(element.append_child("zones_progress"));
}

}  // namespace Velmoran::State
