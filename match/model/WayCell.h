#pragma once
#include "match/model/ItemHandle.h"
#include "match/model/Offset.h"
#include "common/PositionInfo.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match {

// One playable cell: where it is, where its item falls to, and what stands in it.
struct WayCell {
    State::Common::PositionInfo Pos;
    Direction GravityDirection = Direction::DOWN;
    Offset GravityNormal;  // one step along gravity
    Offset GravityOrtho;   // a quarter turn counter-clockwise from gravity
    // The portal's exit for a portal cell, else one step along gravity.
    State::Common::PositionInfo NextPos;
    bool HasPortal = false;
    ItemHandle CurrentItem;

    ItemHandle TakeItem() {
        const ItemHandle item = CurrentItem;
        CurrentItem = {};
        return item;
    }
};

// A spawn point: new items appear one step against its target cell's gravity
// and fly into the target.
struct SpawnCell {
    int Target = -1;                     // index of the cell it feeds
    State::Common::PositionInfo Anchor;  // where its items appear
    int SpawnedAtMoveCount = 0;          // items made since the last reset

    void ResetCounter() { SpawnedAtMoveCount = 0; }
};

}  // namespace Velmoran::Game::Match
