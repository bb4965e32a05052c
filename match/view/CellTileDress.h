#pragma once
#include "match/view/CellNeighbors.h"
#include "platform/Vector.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// How one cell's tile is dressed, in the tile's own units: its plate, which
// outline corners it shows and where its border strips run. The tile is drawn
// `InnerSize` wide for its cell and scaled to the board's cell size.
struct CellTileDress {
    static constexpr float OuterSize = 1.4f;
    static constexpr float InnerSize = 1.1f;
    static constexpr float CornerSize = 0.26f;
    // How much a border strip loses at an end where a diagonal cell goes on.
    static constexpr float HalfSizeDelta = ((OuterSize - InnerSize) + CornerSize * 0.5f) * 0.5f;

    struct Border {
        bool Shown = false;
        Engine::Vec2 Center;  // the strip's place in the tile
        Engine::Vec2 Size;    // its drawn size
    };
    struct Corners {
        bool TopLeft = false, TopRight = false, BotLeft = false, BotRight = false;
    };

    bool DarkPlate = false;
    Corners Inner;  // concave corners
    Corners Outer;  // convex corners
    Border Top, Bot, Left, Right;

    static CellTileDress For(State::Common::PositionInfo pos, const CellNeighborsData& n);
};

}  // namespace Velmoran::Game::Match
