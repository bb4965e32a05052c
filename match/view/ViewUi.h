#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::Match::ViewUi {

// A UI object of `size` at `position` from an anchor point of its parent
// (fractions of the parent: {0.5, 1} is the middle of its top edge).
Engine::GameObject& Rect(Engine::GameObject& parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 position,
                         Engine::Vec2 anchor = {0.5f, 0.5f});
// The whole of its parent.
Engine::GameObject& Stretched(Engine::GameObject& parent, const std::string& name);
Engine::Image& Image(Engine::GameObject& parent, const std::string& name, const std::string& sprite,
                     Engine::Vec2 size, Engine::Vec2 position, Engine::Vec2 anchor = {0.5f, 0.5f});
// A text that lets touches through.
Engine::Label& Label(Engine::GameObject& parent, const std::string& name, const std::string& text, Engine::Vec2 size,
                     Engine::Vec2 position, float fontSize, Engine::Color color, Engine::Vec2 anchor = {0.5f, 0.5f});
// A text that lets touches through, showing the locale text of `key` in the player's language.
Engine::Label& LocalizedLabel(Engine::GameObject& parent, const std::string& name, const std::string& key,
                              Engine::Vec2 size, Engine::Vec2 position, float fontSize, Engine::Color color);

}  // namespace Velmoran::Game::Match::ViewUi
