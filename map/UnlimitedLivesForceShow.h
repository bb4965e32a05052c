#pragma once
#include "platform/Routine.h"

namespace Velmoran::Game::Map {

// The map start's step of the unlimited-lives offer: once its skip is over
// and with no window open, queued or loading, a due offer starts its map
// countdown and opens; the step waits until it hides.
Engine::Routine TryForceShowUnlimitedLives();

}  // namespace Velmoran::Game::Map
