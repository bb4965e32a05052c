#pragma once
#include "map/DailyQuestMainButton.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

// The daily tasks' button at the top of the map's feature column: the goal
// icon on a round button, the progress bar with its count, the countdown
// and the ready mark; it is added to the column's order first.
Rewards::DailyQuestMainButton& AddDailyQuestMainButton(Engine::GameObject& column);

}  // namespace Velmoran::Game::Map
