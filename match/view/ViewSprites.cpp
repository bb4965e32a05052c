/*
 * Makes the sprite's object through the shared UI helper, then sets the sorting order that places
 * it among the board's layers.
 */
#include "match/view/ViewSprites.h"

#include "presentation/ui/SpriteObject.h"

namespace Velmoran::Game::Match {

Engine::SpriteRenderer& AddSprite(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                  Engine::Vec2 size, Engine::Vec2 localPos, int order) {
    auto& renderer = UI::AddSpriteObject(parent, name, sprite, size, localPos);
    renderer.SetSortingOrder(order);
    return renderer;
}

}  // namespace Velmoran::Game::Match
