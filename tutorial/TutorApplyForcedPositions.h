#pragma once
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// A step that forces a move marks it when it opens: the level's hints show
// the forced cell's item, the items it matches with and the finger's swipe
// in the step's direction (a tap without one), until the move starts.
class TutorApplyForcedPositions final : public TutorStepHandler {
public:
    void OnStepStart() override;
    void OnStepComplete() override {}
};

}  // namespace Velmoran::Game::Tutorial
