#pragma once
#include "platform/Component.h"

namespace Velmoran::Game::UI {

// Points references into a cloned template at the clone's own objects:
//   void RemapAfterClone(const Engine::CloneMap& map) override { RemapRefs(map, _okButton, indexLevelTitle); }
template <class... R>
void RemapRefs(const Engine::CloneMap& map, R&... refs) {
    ((refs = map.Map(refs.Get())), ...);
}

}  // namespace Velmoran::Game::UI
