/*
 * Places the map's pictures: WorldSprite adds a sprite to a parent and puts it on a named sorting
 * layer, and AddLevelRoad calls it for a zone's dots and the steps between them. AddMapWorld
 * defines the layers before it creates its first sprite.
 */
#include "map/MapWorldSprites.h"

#include <cmath>

#include "platform/render/SortingLayers.h"
#include "presentation/ui/SpriteObject.h"

namespace Velmoran::Game::Map {

namespace {

constexpr Engine::Vec2 kDotSize{1.6f, 1.6f};
constexpr float kStepGap = 1.1f;
constexpr Engine::Vec2 kStepSize{0.45f, 0.45f};

}  // namespace

void MapLayers::Define() {
    Engine::SortingLayers::Define({}, {Ground, Zones, Road, Tasks, Quests, Characters, Fog, Signs});
}

Engine::SpriteRenderer& WorldSprite(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                    Engine::Vec2 size, Engine::Vec2 at, const char* layer) {
    auto& renderer = UI::AddSpriteObject(parent, name, sprite, size, at);
    renderer.SetSortingLayerName(layer);
    return renderer;
}

// An empty list draws nothing and a single dot has no path.
void AddLevelRoad(Engine::GameObject& zone, const std::vector<Engine::Vec2>& dots) {
    for (size_t i = 0; i < dots.size(); ++i) {
        WorldSprite(zone, "LevelDot", "map/world/road_dot", kDotSize, dots[i], MapLayers::Road).SetSortingOrder(1);
        if (i + 1 == dots.size()) break;
        const Engine::Vec2 d = dots[i + 1] - dots[i];
        const float length = std::hypot(d.x, d.y);
        // Rounded down: dots 6 units apart give 6 / 1.1 = 5, so four steps lie 1.2 units from each
        // other and from the dots. Under 2.2 units no step fits.
        const int steps = static_cast<int>(length / kStepGap);
        for (int s = 1; s < steps; ++s)
            WorldSprite(zone, "RoadStep", "map/world/road_step", kStepSize, dots[i] + d * (s / static_cast<float>(steps)),
                        MapLayers::Road);
    }
}

}  // namespace Velmoran::Game::Map
