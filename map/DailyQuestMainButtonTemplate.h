#pragma once
#include "map/DailyQuestMainButton.h"
#include "map/MapElementsActivator.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

// The daily tasks' button on the map's canvas, left of the play field: the
// goal icon on a round button, the progress bar with its count, the
// countdown and the ready mark.
Rewards::DailyQuestMainButton& AddDailyQuestMainButton(Engine::GameObject& canvas, MapHolder& map,
                                                       MapElementsActivator& activator);

}  // namespace Velmoran::Game::Map
