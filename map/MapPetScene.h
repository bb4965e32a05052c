#pragma once
#include <string>

#include "map/PetHolder.h"
#include "platform/GameObject.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Map {

// A caged pet standing at `at` in its zone: its picture and skeleton, the
// cage with its particles, and the speech bubble beside it, whose line is
// written on the map's `canvas`. A tap plays the pet's click animation.
PetHolder& AddPet(Engine::GameObject& zone, Engine::GameObject& canvas, const std::string& petId, Engine::Vec2 at);

}  // namespace Velmoran::Game::Map
