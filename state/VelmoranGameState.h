#pragma once
#include "state/GameStateOf.h"

namespace Velmoran::State {

// The game's container: the framework's controllers plus the game's own.
class VelmoranGameState : public Quenzal::State::GameStateOf<VelmoranGameState> {
public:
    void Reload(bool reset_profile) override;
};

}  // namespace Velmoran::State
