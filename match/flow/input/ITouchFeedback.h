#pragma once
#include "match/model/ItemHandle.h"
#include "match/model/ItemMotion.h"
#include "platform/Vector.h"
#include "common/PositionInfo.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match {

// What the player sees of touches on the board. Every call starts a cosmetic
// effect and returns at once; touch input never waits on one.
class ITouchFeedback {
public:
    using PositionInfo = State::Common::PositionInfo;

    virtual ~ITouchFeedback() = default;

    virtual void ShowSelectionFrame(PositionInfo pos) = 0;
    virtual void HideSelectionFrame() = 0;
    // The item under the finger opens its eyes; the plain look is its idle.
    virtual void ShowSelectedLook(ItemHandle item) = 0;
    virtual void ShowPlainLook(ItemHandle item) = 0;
    virtual void ShowTapFx(PositionInfo pos) = 0;
    // Turned towards `dir`.
    virtual void ShowSwapFx(PositionInfo pos, Direction dir) = 0;
    // The blockers at a cell that refuses items react to the touch.
    virtual void PlayMissTap(PositionInfo pos) = 0;
    virtual void PlayNoMatch(ItemHandle item) = 0;
    // Two colour items a swipe could not swap trade places and come back,
    // both showing their no-match look, along `timeline`.
    virtual void PlayMissSwap(ItemHandle one, PositionInfo oneCell, ItemHandle two, PositionInfo twoCell,
                              const ItemMotion::MissSwapTimeline& timeline) = 0;
    // A push on the item's spring (and its item blocker's push animation)
    // after `delay` seconds.
    virtual void PushItem(ItemHandle item, Engine::Vec2 force, float delay) = 0;
};

}  // namespace Velmoran::Game::Match
