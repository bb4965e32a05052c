#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "common/OrderedDict.h"
#include "state/defs/map/MapDataInfo.h"
#include "state/defs/map/QuestState.h"
#include "state/defs/map/ZoneState.h"
#include "state/map/MapState.h"

namespace Velmoran::State {

// A zone's or quest's saved state: its id and its state as a number
// (elements "zones_progress" and "quests_progress"). Quests are kept for all
// maps together, zones inside their map.
template <class E>
struct IdStateProgress {
    std::string Id;
    E State = E::DISABLED;

    IdStateProgress() = default;
    explicit IdStateProgress(std::string id) : Id(std::move(id)) {}

    // "id" is required and not empty (XmlError); "state" defaults to DISABLED.
    IdStateProgress& Load(pugi::xml_node element);
    void Save(pugi::xml_node element) const;
};

using ZoneProgress = IdStateProgress<ZoneState>;
using QuestProgress = IdStateProgress<QuestState>;

// A map's saved state with its zones (element "maps_progress").
struct MapProgress {
    std::string Id;
    OrderedDict<ZoneProgress> ZonesProgress;
    MapState State = MapState::DISABLED;

    MapProgress() = default;
    // DISABLED, with one DISABLED zone per zone of the map, in zone order.
    explicit MapProgress(const MapDataInfo& map);

    // Each saved zone replaces its record; zones the save does not list keep
    // theirs, and one the map does not hold is dropped, logged. "state" is a MapState name in exact case,
    // IN_PROGRESS when absent; any other text throws XmlError.
    MapProgress& Load(pugi::xml_node element);
    void Save(pugi::xml_node element) const;

    ZoneProgress* TryGetZoneProgress(const std::string& zoneId) { return ZonesProgress.Find(zoneId); }
    const ZoneProgress* TryGetZoneProgress(const std::string& zoneId) const { return ZonesProgress.Find(zoneId); }
};

// The saved state of the meta-game map: every quest, every map with its zones.
struct MapStateData {
    OrderedDict<QuestProgress> QuestsProgress;
    OrderedDict<MapProgress> MapsProgress;
};

}  // namespace Velmoran::State
