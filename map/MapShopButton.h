#pragma once
#include "platform/Ref.h"
#include "platform/animation/Animator.h"
#include "windows/widgets/ShopButton.h"

namespace Velmoran::Game::Map::UI {

// The map's gold shop button: it plays its "Activate" animation once the shop opened.
class MapShopButton : public Engine::ClonableComponent<MapShopButton, Game::UI::ShopButton> {
public:
    static constexpr const char* ACTIVATE_ANIMATION_KEY = "Activate";

    // Set on the template; may be left unset.
    Engine::Ref<Engine::Animator> buttonAnimator;

    void RemapAfterClone(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void PlayAnimationOnClick();
};

}  // namespace Velmoran::Game::Map::UI
