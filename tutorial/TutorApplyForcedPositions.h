#pragma once
#include <optional>

#include "common/PositionInfo.h"
#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "state/defs/field/Direction.h"
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// A step that forces a move marks it when it opens: the level's hints show
// the forced cell's item, the items it matches with and the finger's swipe
// in the step's direction (a tap without one), until the move starts. The
// step may also point the finger at a cell, aim the next bats, show a hint
// without the finger once it completes ("late") and one with the finger
// after the next move ("next").
class TutorApplyForcedPositions final : public TutorStepHandler {
public:
    using PositionInfo = State::Common::PositionInfo;

    void OnStepStart() override;
    void OnStepComplete() override;

protected:
    void OnRemoved() override { ListenForNextMove(false); }

private:
    void OnFinishMove(const Tovask::Events::Finish_Move&);
    void ListenForNextMove(bool on);
    Match::HintsController* Hints() const;

    std::optional<PositionInfo> lateForcedHint_, nextForcedHint_;
    std::optional<Match::Direction> lateForcedHintDirection_, nextForcedHintDirection_;
    bool isFingerShown_ = false;
    Quenzal::Events::Subscription finishMove_;
};

}  // namespace Velmoran::Game::Tutorial
