#pragma once
#include <string>

#include "platform/Ref.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::UI {

// Counts a number label from one whole value to another: after `delay`
// seconds, over `seconds`, each value shown in `format` ("{0}" its place).
void CountTo(const Engine::Ref<Engine::Label>& label, int from, int to, float delay, float seconds,
             const std::string& format = "{0}");

}  // namespace Velmoran::Game::UI
