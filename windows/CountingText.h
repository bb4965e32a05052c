#pragma once
#include "platform/Ref.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::UI {

// Counts a number label from one whole value to another: after `delay`
// seconds, over `seconds`.
void CountTo(const Engine::Ref<Engine::Label>& label, int from, int to, float delay, float seconds);

}  // namespace Velmoran::Game::UI
