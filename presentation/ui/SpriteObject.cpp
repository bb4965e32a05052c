/*
 * Builds a sprite object in one call and returns its renderer, so the caller can go on adjusting
 * it.
 */
#include "presentation/ui/SpriteObject.h"

namespace Velmoran::Game::UI {

Engine::SpriteRenderer& AddSpriteObject(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                        Engine::Vec2 size, Engine::Vec2 localPos) {
    auto& object = *Engine::GameObject::Create(name, &parent);
    // Zero depth keeps the child level with its parent.
    object.SetLocalPosition({localPos.x, localPos.y, 0});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize(size);
    return renderer;
}

}  // namespace Velmoran::Game::UI
