#pragma once
#include "platform/Vector.h"

namespace Velmoran::Game::Match {

// Sends a cosmetic gold coin from a point of the board (the board's own
// coordinates, as the field gives a cell's centre) after a delay.
class IFlyingGold {
public:
    virtual ~IFlyingGold() = default;
    virtual void SpawnFlyingGold(Engine::Vec2 from, float delay) = 0;
};

}  // namespace Velmoran::Game::Match
