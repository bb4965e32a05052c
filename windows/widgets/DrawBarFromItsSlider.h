#pragma once
#include "windows/widgets/AnimatedProgressBar.h"

namespace Velmoran::Game::Map::UI {

// The bar's slider is drawn as the fill of the picture it sits on, its
// handle riding the fill's end: the engine draws no sliders. A bar without
// a slider is left as it is.
void DrawBarFromItsSlider(AnimatedProgressBar& bar);

}  // namespace Velmoran::Game::Map::UI
