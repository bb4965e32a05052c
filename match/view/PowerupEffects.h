#pragma once
#include <span>

#include "match/model/ItemHandle.h"
#include "common/PositionInfo.h"
#include "common/PowerupKind.h"
#include "common/PowerupsComboKind.h"
#include "platform/GameObject.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Match {

// What the board view shows of powerups going off, placed and combined.
// Every call starts a cosmetic effect and returns at once.
class PowerupEffects {
public:
    using PositionInfo = State::Common::PositionInfo;
    enum class Source { MovesCounter, Dial };

    virtual ~PowerupEffects() = default;

    // The powerup is drawn above the board from now on.
    virtual void RaisePowerup(ItemHandle item) = 0;
    // The board's object, where the effects are drawn; null once gone.
    virtual Engine::GameObject* BoardObject() const = 0;
    // Where a cell's centre lies on the board's object.
    virtual Engine::Vec2 CellPosition(PositionInfo pos) const = 0;
    // A bomb or rocket swells and goes off where it stands, with its bang
    // and force wave; a bat spirals onto its target, shaking the cells it
    // leaves and those it lands on; a lamp sends its rays onto the region.
    // The region flashes when the impact lands `duration` seconds later.
    virtual void PlayPowerupApply(ItemHandle item, PowerupKind kind, PositionInfo from,
                                  std::span<const PositionInfo> region, float duration) = 0;
    // A rocket or bomb combo's blast goes off at `center`: its bangs, its
    // force wave and the flash round it.
    virtual void PlayComboBlast(PowerupsComboKind combo, PositionInfo center) = 0;
    virtual void GrowPlacedPowerup(ItemHandle item) = 0;
    virtual void SetItemShown(ItemHandle item, bool shown) = 0;
    virtual void PutItemAt(ItemHandle item, PositionInfo cell) = 0;
    virtual void GlideItem(ItemHandle item, PositionInfo to, float duration) = 0;
    // A spark flies from the moves counter or the dial onto `cell`.
    virtual void FlySpark(Source source, PositionInfo cell, float duration) = 0;
    virtual void DropItem(ItemHandle item) = 0;
};

}  // namespace Velmoran::Game::Match
