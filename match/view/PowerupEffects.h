#pragma once
#include <span>

#include "match/model/ItemHandle.h"
#include "common/PositionInfo.h"
#include "common/PowerupKind.h"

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
    // A bat flies to its target, the others swell and fade; the region
    // flashes when the impact lands `duration` seconds later.
    virtual void PlayPowerupApply(ItemHandle item, PowerupKind kind, PositionInfo from,
                                  std::span<const PositionInfo> region, float duration) = 0;
    virtual void GrowPlacedPowerup(ItemHandle item) = 0;
    virtual void SetItemShown(ItemHandle item, bool shown) = 0;
    virtual void PutItemAt(ItemHandle item, PositionInfo cell) = 0;
    virtual void GlideItem(ItemHandle item, PositionInfo to, float duration) = 0;
    // A flash over the cells around `center` (`radius` cells each way).
    virtual void FlashAround(PositionInfo center, int radius) = 0;
    // A spark flies from the moves counter or the dial onto `cell`.
    virtual void FlySpark(Source source, PositionInfo cell, float duration) = 0;
    virtual void DropItem(ItemHandle item) = 0;
};

}  // namespace Velmoran::Game::Match
