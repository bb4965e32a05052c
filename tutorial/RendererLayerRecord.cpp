/*
 * Notes a renderer's sorting layer before changing it, so that a single restore undoes all the
 * moves made since the last one.
 */
#include "tutorial/RendererLayerRecord.h"

#include <algorithm>

namespace Velmoran::Game::Tutorial {

void RendererLayerRecord::Move(Engine::Renderer& renderer, int layerId) {
    const bool recorded = std::any_of(records_.begin(), records_.end(),
                                      [&renderer](const auto& record) { return record.first.Get() == &renderer; });
    // A second record would hold the borrowed layer and, restored after the first, would leave the
    // renderer there.
    if (recorded) return;
    records_.emplace_back(&renderer, renderer.SortingLayerId());
    renderer.SetSortingLayerId(layerId);
}

void RendererLayerRecord::Restore() {
    for (const auto& [renderer, layerId] : records_)
        if (Engine::Renderer* alive = renderer.Get()) alive->SetSortingLayerId(layerId);
    records_.clear();
}

}  // namespace Velmoran::Game::Tutorial
