/*
 * Moves a configured set of renderers to one named sorting layer as a step starts, skipping those
 * that no longer exist.
 */
#include "tutorial/TutorChangeRendreresLayer.h"

#include <utility>

namespace Velmoran::Game::Tutorial {

void TutorChangeRendreresLayer::Configure(std::vector<Engine::Ref<Engine::Renderer>> renderers,
                                          std::string sortingLayer) {
    renderers_ = std::move(renderers);
    sortingLayer_ = std::move(sortingLayer);
}

void TutorChangeRendreresLayer::OnStepStart() {
    if (renderers_.empty()) return;
    // Layers left from an earlier start go back first, so the record begins empty and notes the
    // renderers' own layers.
    cashedLayerIdByRenderer_.Restore();
    const int layerId = Engine::SortingLayers::IdOf(sortingLayer_);
    for (const auto& renderer : renderers_)
        if (Engine::Renderer* present = renderer.Get()) cashedLayerIdByRenderer_.Move(*present, layerId);
}

}  // namespace Velmoran::Game::Tutorial
