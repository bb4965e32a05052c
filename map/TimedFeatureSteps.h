#pragma once
#include "platform/Routine.h"

namespace Velmoran::Game::Map {

// The timed features' steps of the map's start-up chain that open a window
// by themselves; each opens only a window the player can finish, and waits
// for it where the chain must.

// Step 7: the rate-us prompt when due (not waited for), then the
// welcome-back gift when due and no window is open; waits for the gift.
Engine::Routine WelcomeBackStep();
// Step 18: the witch cinema's window while the cinema is open, until the
// player first closed it; waits for it.
Engine::Routine WitchCinemaForceShow();

}  // namespace Velmoran::Game::Map
