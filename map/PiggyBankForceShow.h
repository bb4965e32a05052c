#pragma once
#include "platform/Routine.h"

namespace Velmoran::Game::Map {

// The map start's step of the piggy bank: with no window open, queued or
// loading and the pot on sale, the pot opens the first time it can be
// bought, else when its full-pot opening is due; the step waits until it hides.
Engine::Routine TryForceShowPiggyBank();

}  // namespace Velmoran::Game::Map
