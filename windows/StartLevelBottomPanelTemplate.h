#pragma once
#include "platform/GameObject.h"
#include "windows/StartLevelBottomPanel.h"

namespace Velmoran::Game::UI {

// The strip under the start-level window's panel: the star chest's bar and
// count, the daily task's goal and count, and the win streak's owl and label.
StartLevelBottomPanel& AddStartLevelBottomPanel(Engine::GameObject& window);

}  // namespace Velmoran::Game::UI
