#pragma once
#include <span>

#include "match/model/ItemHandle.h"
#include "common/PositionInfo.h"
#include "common/PowerupKind.h"
#include "common/PowerupsComboKind.h"

namespace Velmoran::Game::Match {

// What the powerups show. Every call starts a cosmetic effect and returns at
// once; the logic never waits on it nor reads anything back, since every
// length the flow waits comes from the timing profile. This base shows
// nothing, which is all a headless level needs; a window view overrides what
// it draws.
class IPowerupView {
public:
    using PositionInfo = State::Common::PositionInfo;

    // Where a placed powerup's flight starts.
    enum class PlacementSource { MovesCounter, Dial };

    virtual ~IPowerupView() = default;

    // The powerup is about to go off: it is drawn above the board from now on.
    virtual void PrepareToActivation(ItemHandle /*item*/) {}
    // The apply animation of a powerup set off from `from` onto `region`; its
    // impact lands `duration` seconds later.
    virtual void PlayApplyAnim(ItemHandle /*item*/, PowerupKind /*kind*/, PositionInfo /*from*/,
                               std::span<const PositionInfo> /*region*/, float /*duration*/) {}
    // A new powerup on a cell grows in and plays its placed animation.
    virtual void StartPlacedAnim(ItemHandle /*item*/, PowerupKind /*kind*/) {}
    virtual void SetSpritesEnabled(ItemHandle /*item*/, bool /*enabled*/) {}
    // Puts the item at the centre of a cell (a carried powerup at its drop).
    virtual void PutAt(ItemHandle /*item*/, PositionInfo /*cell*/) {}
    // A combo's partner glides onto the combo's cell.
    virtual void Glide(ItemHandle /*item*/, PositionInfo /*to*/, float /*duration*/) {}
    // The flash of two powerups combining at `tapped`, turned toward `combined`.
    virtual void ShowSynergy(PositionInfo /*tapped*/, PositionInfo /*combined*/) {}
    // The explosion of a rocket or bomb combo centred on `center`.
    virtual void ShowComboExplosion(PowerupsComboKind /*combo*/, PositionInfo /*center*/,
                                    PositionInfo /*combineWith*/) {}
    // A placed powerup's particles fly from `source` to `cell` in `duration`.
    virtual void FlyPlacedPowerup(PlacementSource /*source*/, PositionInfo /*cell*/, float /*duration*/) {}
    // The item's object is gone.
    virtual void DestroyItem(ItemHandle /*item*/) {}
};

}  // namespace Velmoran::Game::Match
