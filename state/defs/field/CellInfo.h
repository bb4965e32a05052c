#pragma once
#include <optional>

#include <pugixml.hpp>

#include "common/PositionInfo.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::State {

// One existing cell of a board shape.
struct CellInfo {
    Common::PositionInfo Pos{Common::PositionInfo::Missing, Common::PositionInfo::Missing};  // "col", "row"
    // "gravity", by name in any case: the direction items leave this cell in.
    Game::Match::Direction Gravity = Game::Match::Direction::DOWN;
    // First "portal" with both "col" and "row": where items leaving this cell
    // enter instead of the neighbour in the gravity direction.
    std::optional<Common::PositionInfo> Portal;

    CellInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
