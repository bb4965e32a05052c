#pragma once
#include "map/MapButtonsGroup.h"
#include "map/MapElementsActivator.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

// Where a feature button goes: the column's object, its order, and the
// activator that keeps a button hidden until its feature opens to the player.
struct FeatureColumn {
    Engine::GameObject& object;
    UI::MapButtonsGroup& group;
    MapElementsActivator& activator;
};

}  // namespace Velmoran::Game::Map
