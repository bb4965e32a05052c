#pragma once
#include "state/GameState.h"

namespace Velmoran::State {

// The first controller of `state` that implements I, or null when none does.
// Controllers of later features answer the game state's questions through
// such interfaces; until one is registered the asker keeps its default.
template <class I>
I* RegisteredAs(const Quenzal::State::GameState& state) {
    for (const auto& [key, controller] : state.Controllers())
        if (auto* found = dynamic_cast<I*>(controller.get())) return found;
    return nullptr;
}

}  // namespace Velmoran::State
