#pragma once
#include "map/FeatureColumn.h"
#include "map/MapHolder.h"

namespace Velmoran::Game::Map {

// The star chest's and the witch cinema's buttons at the top of the map's
// feature column, and the timed features' steps in the start-up chain.
void AddTimedFeatureButtons(FeatureColumn& column, MapHolder& holder);

}  // namespace Velmoran::Game::Map
