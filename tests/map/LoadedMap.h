#pragma once
#include "map/MapHolder.h"
#include "map/ScrollableCamera.h"
#include "platform/SceneManager.h"

namespace Testing {

// The loaded map scene's root and camera, or null. The game hands them to
// what the map's builder makes; a test finds them in the scene.
inline Velmoran::Game::Map::MapHolder* LoadedMap() {
    return Engine::FindFirstOfType<Velmoran::Game::Map::MapHolder>();
}
inline Velmoran::Game::Map::ScrollableCamera* MapCamera() {
    return Engine::FindFirstOfType<Velmoran::Game::Map::ScrollableCamera>();
}

}  // namespace Testing
