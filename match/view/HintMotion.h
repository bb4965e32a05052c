#pragma once
#include <optional>

#include "match/view/HintMotionParams.h"
#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/tween/Sequence.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match {

// The hint wobble of one item's picture: its object pulses and, with a
// direction, leans towards the swap and drifts back, looping until stopped.
// Stopping puts the object back to the place and size it had when the
// motion started; so does removing the component with its object.
class HintMotion final : public Engine::Component {
public:
    void StartMotion(std::optional<Direction> dir, const HintMotionParams& params);
    void StopMotion();
    bool HasMotion() const { return motion_ && motion_->IsActive(); }

protected:
    void OnRemoved() override { StopMotion(); }

private:
    Engine::SequenceHandle motion_;
};

}  // namespace Velmoran::Game::Match
