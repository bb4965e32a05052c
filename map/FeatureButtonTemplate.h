#pragma once
#include <string>

#include "map/FeatureColumn.h"
#include "map/MapButton.h"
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

// A feature button of type T at the column's next place, added to its order
// and shown by the activator as the map element `element`.
template <class T>
T& AddFeatureButton(FeatureColumn& column, MapElementsActivator::Elements element, const std::string& name,
                    const std::string& sprite, const std::string& titleKey) {
    auto& group = column.group;
    const float top = column.object.GetComponent<Engine::RectTransform>()->Size().y / 2 - kFeatureButtonSize.y / 2;
    const float y = top - static_cast<float>(group.buttonsArray.size()) * kFeatureButtonSize.y;
    auto& object = Game::UI::Part(column.object, name, kFeatureButtonSize, {0, y});
    auto& button = object.AddComponent<T>();
    AddFeatureButtonParts(object, button, sprite, titleKey);
    group.buttonsArray.emplace_back(&button);
    object.AddComponent<UI::MapButton>();
    column.activator.AddElement(element, object);
    return button;
}

}  // namespace Velmoran::Game::Map
