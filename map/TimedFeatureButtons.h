#pragma once
#include "map/MapButtonsGroup.h"
#include "map/MapHolder.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

// The star chest's and the witch cinema's buttons at the top of the map's
// feature column, and the timed features' steps in the start-up chain.
void AddTimedFeatureButtons(Engine::GameObject& column, UI::MapButtonsGroup& group, MapHolder& holder);

}  // namespace Velmoran::Game::Map
