#pragma once
#include <pugixml.hpp>

#include "common/PositionInfo.h"
#include "state/defs/level/LevelGoalsInfo.h"

namespace Velmoran::State {

// A board area played before the next one: the cell rectangle of Width by
// Height from its bottom-left cell Pos, with the goals that finish it.
struct SublevelInfo {
    Common::PositionInfo Pos{Common::PositionInfo::Missing, Common::PositionInfo::Missing};  // "col", "row"
    int Width = -1;          // "width"
    int Height = -1;         // "height"
    LevelGoalsInfo SubGoals;  // the "match_item" and "break_anomaly" children of the sublevel itself

    SublevelInfo& Load(pugi::xml_node element);
    static SublevelInfo FromNode(pugi::xml_node element) { return SublevelInfo{}.Load(element); }
};

}  // namespace Velmoran::State
