#pragma once

namespace Velmoran::Game::Map {

// Adds the map's own objects to a map scene being built (after its starter):
// the map root with its buttons' activator, and on the map's own canvas
// its background and its play button.
void BuildMapScene();

}  // namespace Velmoran::Game::Map
