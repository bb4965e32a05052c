#pragma once
#include <string>

#include <pugixml.hpp>

#include "common/OrderedDict.h"
#include "state/defs/level/LevelProgress.h"

namespace Velmoran::State {

class DefsController;

// Where the player is in the meta-game (element "player_progress").
struct PlayerProgressData {
    std::string CurrentMapId;                  // "current_map_id"; empty when new
    std::string CurrentLevelIdInInfinityMode;  // "infinity_mode_level_id": the next repeat level; empty when unset
    OrderedDict<int> StarsQuantity;            // each "crystals": stars held per map id

    // Missing texts read as empty; a "crystals" value that does not parse as -1.
    PlayerProgressData& Load(pugi::xml_node element);
    void Save(pugi::xml_node element) const;
};

// The progress controller's saved state: one record per level, in the order
// the records were made, and the player's place on the map.
struct ProgressState {
    OrderedDict<LevelProgress> LevelsProgress;  // each "levels_progress"
    PlayerProgressData PlayerProgress;          // "player_progress"

    // A missing "player_progress" leaves a new one. A level record without
    // its non-empty "id", a readable state or a level of `defs` is dropped,
    // logged.
    ProgressState& Load(pugi::xml_node element, const DefsController& defs);
    void Save(pugi::xml_node element) const;
};

}  // namespace Velmoran::State
