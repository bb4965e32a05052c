#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Velmoran::Game::Map::UI {

// One look's button in the customization window: its picture, and a glow
// while it is the selected look.
class QuestCustomizationViewButton : public Engine::ClonableComponent<QuestCustomizationViewButton> {
public:
    // Set on the template; the button is found on the same object when not set.
    Engine::Ref<Engine::Button> MainButton;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::GameObject> buttonEffect;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // Replaces the button's click with `click`.
    void Init(std::function<void()> click, const std::string& sprite);
    void ActiveEffect(bool active);
};

}  // namespace Velmoran::Game::Map::UI
