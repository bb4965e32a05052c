#pragma once
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/render/Renderer.h"
#include "tutorial/RendererLayerRecord.h"
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// Moves the renderers it is given to one sorting layer for the length of a
// step and gives each its own layer back when the step completes.
class TutorChangeRendreresLayer final : public TutorStepHandler {
public:
    // Before the first step.
    void Configure(std::vector<Engine::Ref<Engine::Renderer>> renderers, std::string sortingLayer);

    void OnStepStart() override;
    void OnStepComplete() override { cashedLayerIdByRenderer_.Restore(); }

private:
    std::vector<Engine::Ref<Engine::Renderer>> renderers_;
    std::string sortingLayer_;
    RendererLayerRecord cashedLayerIdByRenderer_;
};

}  // namespace Velmoran::Game::Tutorial
