#pragma once
#include "common/BoosterName.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// What an armed in-level booster shows: the dark overlay around the board's
// cells, the booster's tip and its use animation. Each call starts its effect
// and returns; the overlay reports its taps back through the level's boosters.
class IBoosterView {
public:
    virtual ~IBoosterView() = default;

    // The overlay fades in (catching taps from now) or out (no longer
    // catching them); InstantHideOverlay removes it at once.
    virtual void ShowOverlay() = 0;
    virtual void HideOverlay() = 0;
    virtual void InstantHideOverlay() = 0;
    virtual void ShowTip(State::BoosterName booster) = 0;
    virtual void HideTip() = 0;
    // Makes the booster's use animation wait at its start point; false when
    // the scene has no animation for it.
    virtual bool PrepareUseAnimation(State::BoosterName booster) = 0;
    // The prepared animation was not used: it hides and goes.
    virtual void FinishUseAnimation() = 0;
    // The prepared animation plays at the cell; returns the seconds until the
    // booster's impact.
    virtual float PlayUseAnimation(State::Common::PositionInfo cell) = 0;
};

}  // namespace Velmoran::Game::Match
