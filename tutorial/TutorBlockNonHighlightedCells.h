#pragma once
#include "platform/Ref.h"
#include "tutorial/TutorRaycastsBlocker.h"
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// A step with highlighted cells lets touches reach the board only there:
// its blocker is on with one hole per highlighted cell, and off otherwise.
class TutorBlockNonHighlightedCells final : public TutorStepHandler {
public:
    // Before the first step; the blocker stays off until a step needs it.
    void Configure(TutorRaycastsBlocker& blocker);

    void OnStepStart() override;
    void OnStepComplete() override;

private:
    Engine::Ref<TutorRaycastsBlocker> raycastsBlocker_;
};

}  // namespace Velmoran::Game::Tutorial
