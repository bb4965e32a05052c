#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoran::Game::Match {

// The drawing orders of the board's world sprites, bottom first.
namespace BoardOrder {
inline constexpr int Plate = 0;
inline constexpr int Border = 1;
inline constexpr int Corner = 2;
inline constexpr int Hint = 3;
inline constexpr int Portal = 4;
inline constexpr int CellBlockerBelow = 10;  // floors under the items (jelly, dirt)
inline constexpr int Item = 100;
inline constexpr int ItemBlocker = 110;
inline constexpr int CellBlockerAbove = 200;  // lockers over the items (ice, chain, box)
inline constexpr int Effect = 500;
inline constexpr int Flying = 1000;
}  // namespace BoardOrder

// A child object of `parent` drawing `sprite` at `localPos`, `size` world units large.
Engine::SpriteRenderer& AddSprite(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                  Engine::Vec2 size, Engine::Vec2 localPos, int order);

}  // namespace Velmoran::Game::Match
