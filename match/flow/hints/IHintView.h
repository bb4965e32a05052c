#pragma once
#include <optional>

#include "match/model/ItemHandle.h"
#include "common/PositionInfo.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match {

// What a hint shows. Each call starts its effect and returns.
class IHintView {
public:
    using PositionInfo = State::Common::PositionInfo;

    virtual ~IHintView() = default;

    // A colour item pulses and, with a direction, leans towards its swap;
    // `withFinger`: the motion of a hint the finger shows.
    virtual void StartItemHint(ItemHandle item, std::optional<Direction> dir, bool withFinger) = 0;
    virtual void StopItemHint(ItemHandle item) = 0;
    // The background tile of a cell glows (a cell without one shows nothing).
    virtual void ShowCellHint(PositionInfo pos) = 0;
    virtual void HideCellHint(PositionInfo pos) = 0;
    // The effect on a lone powerup, or between a powerup and the neighbour
    // in `dir` it combines with; StopHintFx stops both.
    virtual void PlayPowerupHintFx(PositionInfo pos) = 0;
    virtual void PlayComboHintFx(PositionInfo pos, Direction dir) = 0;
    virtual void StopHintFx() = 0;
    // The finger: false when the scene has none.
    virtual bool HasFinger() const = 0;
    virtual void ShowFinger(PositionInfo pos, std::optional<Direction> dir) = 0;
    virtual void HideFinger() = 0;
};

}  // namespace Velmoran::Game::Match
