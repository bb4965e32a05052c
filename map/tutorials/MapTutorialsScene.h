#pragma once
#include "map/MapHolder.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

// The map's introductions, their steps in the chain, and the star chest's
// lesson on the chest button when the map has one (found by its name).
// Built after the map's buttons.
void AddMapTutorials(MapHolder& holder, Engine::GameObject& canvas);

}  // namespace Velmoran::Game::Map
