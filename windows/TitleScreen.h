#pragma once
#include "platform/ui/Button.h"

namespace Velmoran::Game::UI {

// The title's screen: the game's name above the play button, on a canvas
// over the whole screen. Returns the play button.
Engine::Button& BuildTitleScreen();

}  // namespace Velmoran::Game::UI
