#pragma once
#include <string>

#include "map/MapButtonsGroup.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::Map {

inline constexpr Engine::Vec2 kFeatureButtonSize{160, 160};

// Fills a feature button's shared parts on `object`: the tappable face
// drawn as `sprite` with the text of `titleKey` (none when empty), the timer and ready
// elements under it and the shine behind it.
void AddFeatureButtonParts(Engine::GameObject& object, Rewards::MapRewardsButtonsImplementation& button,
                           const std::string& sprite, const std::string& titleKey);

// A feature button of type T at the column's next place, added to its order.
template <class T>
T& AddFeatureButton(Engine::GameObject& column, UI::MapButtonsGroup& group, const std::string& name,
                    const std::string& sprite, const std::string& titleKey) {
    const float top = column.GetComponent<Engine::RectTransform>()->Size().y / 2 - kFeatureButtonSize.y / 2;
    const float y = top - static_cast<float>(group.buttonsArray.size()) * kFeatureButtonSize.y;
    auto& object = Game::UI::Part(column, name, kFeatureButtonSize, {0, y});
    auto& button = object.AddComponent<T>();
    AddFeatureButtonParts(object, button, sprite, titleKey);
    group.buttonsArray.emplace_back(&button);
    return button;
}

}  // namespace Velmoran::Game::Map
