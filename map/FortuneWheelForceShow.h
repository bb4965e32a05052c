#pragma once
#include "platform/Routine.h"

namespace Velmoran::Game::Map {

// The map start's step of the fortune wheel: with no window open, queued or
// loading, a free spin whose opening is still due opens the free wheel, and
// the step waits until it hides.
Engine::Routine TryForceShowFortuneWheel();

}  // namespace Velmoran::Game::Map
