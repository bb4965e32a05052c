#pragma once
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "common/PositionInfo.h"
#include "state/defs/field/CellInfo.h"

namespace Velmoran::State {

// A board shape (element "field", keyed by its required "id"): a frame of
// Cols by Rows in which only the listed cells exist.
struct LevelFieldInfo {
    std::string Id;
    int Cols = 0;                                     // "cols"
    int Rows = 0;                                     // "rows"
    std::vector<CellInfo> Cells;                      // each "cell"
    std::vector<Common::PositionInfo> Spawns;         // each "spawn": cells that receive new items
    std::vector<Common::PositionInfo> Destinations;   // each "destination": extra exits

    LevelFieldInfo() = default;
    explicit LevelFieldInfo(std::string id) : Id(std::move(id)) {}

    LevelFieldInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
