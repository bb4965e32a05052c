#pragma once
#include <utility>
#include <vector>

#include "match/model/ItemHandle.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// What the level starter offers the pieces that hit the board from outside
// a match (powerups, combos, boosters): the impact step and the host their
// routines run on.
class ILevelImpacts {
public:
    using PositionInfo = State::Common::PositionInfo;

    virtual ~ILevelImpacts() = default;

    // Takes every clearable item of the region off its cell at once, waits
    // `delay` seconds, lets the blockers take the explosion (as a match when
    // `matched`), shows the impact effects and hands the cleared items to
    // the goals; ends when the items and the blockers are done.
    virtual Engine::Routine HandleImpactedCells(std::vector<PositionInfo> region, bool matched, float delay) = 0;
    // An empty region to fill and hand to HandleImpactedCells, which keeps
    // its storage for the next one, so impacts stop allocating their lists.
    virtual std::vector<PositionInfo> TakeRegion() { return {}; }
    // A colour item a lamp combo took off `pos` to put a powerup there: the
    // goals credit it and its match shows after `delay`; the level destroys
    // it when done.
    virtual void PlaceMatchedItem(ItemHandle item, PositionInfo pos, float delay) = 0;
    // The level has been won: the finale's powerups are going off.
    virtual bool LevelWon() const = 0;
    // The level scene's object every routine of the level runs on.
    virtual Engine::Component& Host() = 0;
    // Starts a routine of the level on its host. The level's own start also
    // ends the level cleanly when an error escapes the routine.
    virtual Engine::RoutineHandle Start(Engine::Routine routine) { return Host().StartRoutine(std::move(routine)); }
};

}  // namespace Velmoran::Game::Match
