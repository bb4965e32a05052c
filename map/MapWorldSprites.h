#pragma once
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoran::Game::Map {

// The map world's sorting layers, bottom first.
namespace MapLayers {
inline constexpr const char* Ground = "map_ground";
inline constexpr const char* Zones = "map_zones";
inline constexpr const char* Road = "map_road";
inline constexpr const char* Tasks = "map_tasks";
inline constexpr const char* Quests = "map_quests";
inline constexpr const char* Characters = "map_characters";
inline constexpr const char* Fog = "map_zone_smoke";
inline constexpr const char* Signs = "map_signs";
void Define();
}  // namespace MapLayers

// The object layer of the zones' fog masks: only the fog's mask camera sees it.
inline constexpr int kFogMaskLayer = 8;

// A zone of the map is about one screen high, in world units.
inline constexpr Engine::Vec2 kZoneSize{17, 40};

// A picture of the map's world at `at` in its parent, `size` world units large.
Engine::SpriteRenderer& WorldSprite(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                    Engine::Vec2 size, Engine::Vec2 at, const char* layer);
// The dots of a zone's levels and the path between them.
void AddLevelRoad(Engine::GameObject& zone, const std::vector<Engine::Vec2>& dots);

}  // namespace Velmoran::Game::Map
