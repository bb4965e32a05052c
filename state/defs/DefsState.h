#pragma once
#include <memory>

#include "state/defs/DefsHolder.h"

namespace Velmoran::State::Defs {

// What the definitions controller holds: the loaded graph. Nothing is saved.
struct State {
    std::unique_ptr<DefsHolder> Defs;
};

}  // namespace Velmoran::State::Defs
