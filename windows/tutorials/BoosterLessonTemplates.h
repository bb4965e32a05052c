#pragma once
#include "platform/GameObject.h"
#include "windows/BoostersSelectPanel.h"

namespace Velmoran::Game::UI {

// One lesson per start-up booster of the panel, each darkening the whole
// window around its booster's button, listed on the panel in its order.
void AddBoosterLessons(Engine::GameObject& window, BoostersSelectPanel& boosters);

}  // namespace Velmoran::Game::UI
