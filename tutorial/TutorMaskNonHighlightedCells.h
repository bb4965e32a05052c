#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// Darkens the board around the step's highlighted cells (around the whole
// board in play with `highlightAllCells`) while the step runs; a step
// without such cells is not darkened.
class TutorMaskNonHighlightedCells final : public TutorStepHandler {
public:
    // Before the first step: where the pieces go and the inactive piece they copy.
    void Configure(Engine::GameObject& maskParent, Engine::GameObject& maskTemplate, bool highlightAllCells = false);

    void OnStepStart() override;
    void OnStepComplete() override;

    const std::vector<Engine::Ref<Engine::GameObject>>& Masks() const { return allMasks_; }

private:
    Engine::Ref<Engine::GameObject> maskParent_;
    Engine::Ref<Engine::GameObject> maskTemplate_;
    bool highlightAllCells_ = false;
    std::vector<Engine::Ref<Engine::GameObject>> allMasks_;
};

}  // namespace Velmoran::Game::Tutorial
