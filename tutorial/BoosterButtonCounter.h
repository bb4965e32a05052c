#pragma once
#include "common/BoosterName.h"

namespace Velmoran::Game::Tutorial {

// Shows or hides the count of the booster's live button; without one it logs the error.
void SetBoosterButtonCounterVisible(State::BoosterName boost, bool visible);

}  // namespace Velmoran::Game::Tutorial
