#pragma once
// A map look-up with a fallback, for the engine's own files only.

namespace Engine {

template <class Map, class Key>
typename Map::mapped_type ValueOr(const Map& map, const Key& key, typename Map::mapped_type fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

}  // namespace Engine
