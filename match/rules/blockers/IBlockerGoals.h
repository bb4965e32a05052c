#pragma once
#include "match/model/FieldItem.h"
#include "match/model/ItemHandle.h"
#include "match/rules/blockers/CellBlocker.h"

namespace Velmoran::Game::Match {

// Where broken and spread blockers are credited: the level's goals count the
// blocker's goal id (and fly it in, when it has a flight).
class IBlockerGoals {
public:
    virtual ~IBlockerGoals() = default;
    virtual void Place(const CellBlocker& blocker) = 0;
    // `item` is the item the blocker rode on; it may be gone already. An item
    // still alive here is off the board and flies to the goal panel, whose
    // flight ends it.
    virtual void Place(const ItemBlocker& blocker, ItemHandle item) = 0;
};

}  // namespace Velmoran::Game::Match
