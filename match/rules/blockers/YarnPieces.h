#pragma once
#include <cstdint>

#include "match/rules/blockers/BlockerManager.h"

namespace Velmoran::Game::Match {

// The edge and corner pieces a yarn cell shows, chosen from the yarn around
// it: a border where the side has no yarn, an inner corner where neither
// side nor diagonal has any, an outer corner where only the diagonal has.
enum YarnPiece : uint16_t {
    BorderTop = 1 << 0,
    BorderBot = 1 << 1,
    BorderRight = 1 << 2,
    BorderLeft = 1 << 3,
    InnerTopRight = 1 << 4,
    InnerTopLeft = 1 << 5,
    InnerBotRight = 1 << 6,
    InnerBotLeft = 1 << 7,
    OuterTopRight = 1 << 8,
    OuterTopLeft = 1 << 9,
    OuterBotRight = 1 << 10,
    OuterBotLeft = 1 << 11,
};

// The pieces shown by a yarn at `pos`; a neighbour has yarn when any blocker
// of its stack is a yarn.
uint16_t YarnPiecesAt(const BlockerManager& manager, State::Common::PositionInfo pos);

}  // namespace Velmoran::Game::Match
