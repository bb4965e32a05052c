#pragma once
#include "platform/ui/Slider.h"

namespace Velmoran::Game::UI {

// The entry scene's loading bar, on a canvas over the whole screen: a track
// that fills as the slider's value grows, with the percentage on it. The
// texts are not loaded yet, so it shows none. Returns the slider.
Engine::Slider& BuildEntryScreen();

}  // namespace Velmoran::Game::UI
