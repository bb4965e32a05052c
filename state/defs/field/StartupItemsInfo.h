#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/PositionInfo.h"

namespace Velmoran::State {

// An id at a board position: an item, a queued spawn or an item blocker.
struct StartFieldItemInfo {
    Common::PositionInfo Pos{Common::PositionInfo::Missing, Common::PositionInfo::Missing};  // "col", "row"
    std::string Id;                                                                          // "id"

    StartFieldItemInfo& Load(pugi::xml_node element);
    static StartFieldItemInfo FromNode(pugi::xml_node element) { return StartFieldItemInfo{}.Load(element); }
};

// One alternative start layout of a level (element "startup_items").
struct StartupItemsInfo {
    std::vector<StartFieldItemInfo> Field;          // each "item": items on the board at the start
    std::vector<StartFieldItemInfo> Spawn;          // each "spawn": what that spawn produces first, in order
    std::vector<StartFieldItemInfo> ItemAnomalies;  // each "item_anomaly": blockers on the start items

    StartupItemsInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
