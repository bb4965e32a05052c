#pragma once
#include <string>

#include "platform/render/Color.h"
#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "windows/widgets/AnimatedProgressBar.h"

namespace Velmoran::Game::UI {

// A progress bar over the whole of `object`, which is `size` large: the
// filling picture under its slider (drawn by DrawBarFromItsSlider), the
// handle that rides the fill's end and the "count/total" text over them.
Map::UI::AnimatedProgressBar& AddAnimatedProgressBar(Engine::GameObject& object, Engine::Vec2 size,
                                                     const std::string& handleSprite, float fontSize,
                                                     Engine::Color textColor);

}  // namespace Velmoran::Game::UI
