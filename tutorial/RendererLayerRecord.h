#pragma once
#include <utility>
#include <vector>

#include "platform/Ref.h"
#include "platform/render/Renderer.h"

namespace Velmoran::Game::Tutorial {

// The sorting layers a step took from renderers, to give them back when it
// completes. Kept for the life of its handler: each step clears it.
class RendererLayerRecord {
public:
    RendererLayerRecord() { records_.reserve(10); }

    // Records the renderer's layer and moves it to `layerId`; a renderer
    // already recorded is left as it is.
    void Move(Engine::Renderer& renderer, int layerId);
    // Every recorded renderer that still exists gets its layer back; the record is cleared.
    void Restore();
    bool Empty() const { return records_.empty(); }

private:
    std::vector<std::pair<Engine::Ref<Engine::Renderer>, int>> records_;
};

}  // namespace Velmoran::Game::Tutorial
