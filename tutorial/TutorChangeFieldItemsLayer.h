#pragma once
#include <string>
#include <vector>

#include "match/model/ItemHandle.h"
#include "platform/GameObject.h"
#include "platform/render/Renderer.h"
#include "tutorial/RendererLayerRecord.h"
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// Lifts what stands in the step's highlighted cells to one sorting layer:
// the items (their orders raised) and the cells' backgrounds and portals.
// When the step completes every lifted item gets its own sorting back, even
// one that has left its cell meanwhile, and the cells their layers.
class TutorChangeFieldItemsLayer final : public TutorStepHandler {
public:
    static constexpr int ItemOrderRaise = 100;

    TutorChangeFieldItemsLayer() { targetItems_.reserve(10); }

    // Before the first step.
    void Configure(std::string sortingLayer) { sortingLayer_ = std::move(sortingLayer); }

    void OnStepStart() override;
    void OnStepComplete() override;

private:
    void LiftCellObject(Engine::GameObject* object, int layerId);

    std::string sortingLayer_;
    std::vector<Match::ItemHandle> targetItems_;
    RendererLayerRecord cellRenderersLayersIds_;
};

}  // namespace Velmoran::Game::Tutorial
