#pragma once

namespace Velmoran::Game::Map {

class MapHolder;

// Adds the map's own objects to a map scene being built (after its starter):
// the map root with its buttons' activator, and on the map's own canvas
// its background and its play button. Returns the map root's holder.
MapHolder& BuildMapScene();

}  // namespace Velmoran::Game::Map
