#pragma once
#include <string>

#include "map/FeatureColumn.h"
#include "map/MapButton.h"
#include "map/MapButtonsGroup.h"
#include "platform/GameObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::Map {

inline constexpr Engine::Vec2 kFeatureButtonSize{160, 160};
// The feature's icon on the face, above its state plate.
inline constexpr Engine::Vec2 kFeatureIconSize{110, 110};
inline constexpr Engine::Vec2 kFeatureIconAt{0, 20};
// The plate of its state (timer or ready mark) under the icon, and its text colour on the light plate.
inline constexpr Engine::Vec2 kFeaturePlateSize{150, 42};
inline constexpr Engine::Vec2 kFeaturePlateAt{0, -54};
inline constexpr Engine::Color kFeaturePlateText{0.30f, 0.20f, 0.12f, 1};

// Fills a feature button's shared parts on `object`: the tappable face with
// the icon `sprite`, the shine behind the icon and the timer and ready
// elements on a plate under it, all within the button's place in the column.
void AddFeatureButtonParts(Engine::GameObject& object, Rewards::MapRewardsButtonsImplementation& button,
                           const std::string& sprite);

// A feature button of type T at the column's next place, added to its order
// and shown by the activator as the map element `element`.
template <class T>
T& AddFeatureButton(FeatureColumn& column, MapElementsActivator::Elements element, const std::string& name,
                    const std::string& sprite) {
    auto& group = column.group;
    const float top = column.object.GetComponent<Engine::RectTransform>()->Size().y / 2 - kFeatureButtonSize.y / 2;
    const float y = top - static_cast<float>(group.buttonsArray.size()) * kFeatureButtonSize.y;
    auto& object = Game::UI::Part(column.object, name, kFeatureButtonSize, {0, y});
    auto& button = object.AddComponent<T>();
    AddFeatureButtonParts(object, button, sprite);
    group.buttonsArray.emplace_back(&button);
    object.AddComponent<UI::MapButton>();
    column.activator.AddElement(element, object);
    return button;
}

}  // namespace Velmoran::Game::Map
