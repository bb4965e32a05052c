#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/PositionInfo.h"

namespace Velmoran::State {

// A cell blocker placed when the board is built; Pos is the cell its region
// extends from.
struct CellAnomalyInfo {
    std::string Id;                                                                          // "id"
    Common::PositionInfo Pos{Common::PositionInfo::Missing, Common::PositionInfo::Missing};  // "col", "row"

    CellAnomalyInfo& Load(pugi::xml_node element);
};

// Carried with the level; nothing reads it.
struct BlockedItemInfo {
    std::string Id;                                                                          // "id"
    Common::PositionInfo Pos{Common::PositionInfo::Missing, Common::PositionInfo::Missing};  // "col", "row"
    float OffsetX = 0.0f;                                                                    // "offset_x"
    float OffsetY = 0.0f;                                                                    // "offset_y"
    std::vector<Common::PositionInfo> WayPoints;                                             // each "way_point"

    BlockedItemInfo& Load(pugi::xml_node element);
};

// The blockers of a level at its start (element "anomalies" of a level).
struct LevelAnomaliesInfo {
    std::vector<CellAnomalyInfo> CellAnomalies;  // each "cell_anomaly"
    std::vector<BlockedItemInfo> BlockedItems;   // each "blocked_item"

    LevelAnomaliesInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
