#pragma once
#include <span>
#include <vector>

#include "common/PositionInfo.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Match {

class Field;

// One push of a force wave: the cell at `Offset` from the wave's centre, the
// force its item and cell blockers get, and the seconds before it acts.
struct ExplosionForce {
    State::Common::PositionInfo Offset;
    Engine::Vec2 Value;
    float Delay = 0;
};

// A push the wave gives one cell of the board.
struct CellPush {
    State::Common::PositionInfo Pos;
    Engine::Vec2 Force;
    float Delay = 0;
};

// The shock around an explosion, which shakes the items and blockers left
// standing. Purely cosmetic: nothing of the board's logic waits on it.
struct ExplosionWave {
    float AddDelay = 0;
    std::vector<ExplosionForce> Forces;

    // Around the cells at `region` (offsets from the centre): every cell
    // touching them and not in them, pushed away from the cells it touches
    // (harder from a side than from a corner), the farther from the centre
    // the later.
    static ExplosionWave Around(std::span<const State::Common::PositionInfo> region);
    // The pushes centred on `center`, in the order of the forces, on the cells
    // the field has.
    void ApplyOnField(State::Common::PositionInfo center, const Field& field, std::vector<CellPush>& result) const;

    static constexpr float SideForce = 120.0f;   // strong enough for the blockers' reactions
    static constexpr float CornerForce = 50.0f;
    static constexpr float DelayPerCell = 0.03f;
};

}  // namespace Velmoran::Game::Match
