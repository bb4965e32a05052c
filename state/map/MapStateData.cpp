/*
 * Converts map, zone and quest records to and from XML. A map is first built from its definition
 * and then loaded, so saved values overlay a full set of default zones. Map states are written as
 * names, zone and quest states as numbers, so renaming the former or renumbering the latter
 * changes what existing saves mean.
 */
#include "state/map/MapStateData.h"

#include "state/SavedAttr.h"
#include "core/xml/XmlAttributes.h"
#include "state/defs/DefsXml.h"

namespace Velmoran::State {
namespace {

namespace XmlUtils = DefsXml::XmlUtils;

constexpr std::string_view kRecord = "MapProgress";

MapState ReadMapState(pugi::xml_node element) {
    // A saved map without a state counts as open, unlike a newly built record, which starts
    // DISABLED.
    if (!XmlUtils::HasAttrValue(element, "state")) return MapState::IN_PROGRESS;
    return XmlUtils::ReadSavedEnum(element, "state", MapState::IN_PROGRESS, kRecord);
}

// Zone and quest states are saved by their numbers; one no name has is DISABLED.
template <class E>
E ReadNumberedState(pugi::xml_node element) {
    // The full int range is let through, so that an unknown number reaches the name check below
    // and is reported there.
    const auto number = XmlUtils::ReadSavedInt(element, "state", static_cast<int>(E::DISABLED), {INT_MIN, INT_MAX},
                                               kRecord);
    const E state = static_cast<E>(number);
    if (!Quenzal::Utils::EnumName(state).empty()) return state;
    XmlUtils::SavedValuesDetail::Report(element, "state", element.attribute("state").value(), "not a state",
                                        "DISABLED", kRecord);
    return E::DISABLED;
}

}  // namespace

template <class E>
IdStateProgress<E>& IdStateProgress<E>::Load(pugi::xml_node element) {
    Id = XmlUtils::GetNotEmptyStringAttr(element, "id");
    State = ReadNumberedState<E>(element);
    return *this;
}

template <class E>
void IdStateProgress<E>::Save(pugi::xml_node element) const {
    XmlUtils::AddAttrValue(element, "id", Id);
    // The cast makes this a number, as ReadNumberedState expects.
    XmlUtils::AddAttrValue(element, "state", static_cast<std::int32_t>(State));
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here.
template struct IdStateProgress<ZoneState>;
template struct IdStateProgress<QuestState>;

MapProgress::MapProgress(const MapDataInfo& map) : Id(map.Name) {
    for (const auto& [zoneId, zone] : map.MapZones) ZonesProgress.Set(zoneId, ZoneProgress(zoneId));
}

MapProgress& MapProgress::Load(pugi::xml_node element) {
    Id = XmlUtils::GetAttrValue(element, "id", Id);
    XmlUtils::ForEachSavedEntry(element, "zones_progress", kRecord, [&](const std::string& zoneId, pugi::xml_node child) {
        // Looks among the zones seeded by the constructor; a default-built MapProgress has none to
        // match.
        DefinitionOf(ZonesProgress.Find(zoneId));
        ZoneProgress zone;
        zone.Load(child);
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
