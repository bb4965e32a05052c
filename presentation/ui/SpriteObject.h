#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoran::Game::UI {

// A new child object of `parent` at `localPos`, drawing `sprite` `size`
// world units large.
Engine::SpriteRenderer& AddSpriteObject(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                        Engine::Vec2 size, Engine::Vec2 localPos);

}  // namespace Velmoran::Game::UI
