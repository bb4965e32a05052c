#include "match/view/ViewSprites.h"

namespace Velmoran::Game::Match {

Engine::SpriteRenderer& AddSprite(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                  Engine::Vec2 size, Engine::Vec2 localPos, int order) {
    auto& object = *Engine::GameObject::Create(name, &parent);
    object.SetLocalPosition({localPos.x, localPos.y, 0});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    renderer.SetSortingOrder(order);
    return renderer;
}

}  // namespace Velmoran::Game::Match
