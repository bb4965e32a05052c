#pragma once
#include "platform/GameObject.h"
#include "windows/StartLevelBottomPanel.h"

namespace Velmoran::Game::UI {

// The strip hung under the start-level window's panel, clear of its edge:
// the star chest's bar and count, the daily task's goal and count, and the
// win streak's owl and label.
StartLevelBottomPanel& AddStartLevelBottomPanel(Engine::GameObject& panel);

}  // namespace Velmoran::Game::UI
