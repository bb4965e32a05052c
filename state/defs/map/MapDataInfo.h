#pragma once
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "state/defs/DefsDict.h"

namespace Velmoran::State {

// One zone of a map (element "zone", keyed by its required "id").
struct ZoneInfo {
    std::string Name;
    // "unlock_condition_task_id": the task whose completion lets the zone be
    // unlocked; blank means at once.
    std::string ZoneUnlockConditionTaskId;
    std::vector<std::string> Levels;   // each "level" / "id"; kept, not used
    std::vector<std::string> Quests;   // each "quest" / "id"
    std::vector<std::string> TaksIds;  // each "task" / "id", in task order

    ZoneInfo() = default;
    explicit ZoneInfo(std::string id) : Name(std::move(id)) {}

    ZoneInfo& Load(pugi::xml_node element);
};

// One map (element "map", keyed by its required "id", which is also the name
// of its scene).
struct MapDataInfo {
    std::string Name;
    DefsDict<ZoneInfo> MapZones;              // "zones" / each "zone", in zone order
    std::vector<std::string> Dialogues;       // each "dialogue" / "id": story dialogues of the map
    std::vector<std::string> TutorialLevels;  // each "tutorial_level" / "id"; kept, not used

    MapDataInfo() = default;
    explicit MapDataInfo(std::string id) : Name(std::move(id)) {}

    MapDataInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
