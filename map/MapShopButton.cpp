/*
 * Sets the inherited click callback on creation to fire the animator's trigger, and clears it on
 * removal.
 */
#include "map/MapShopButton.h"


namespace Velmoran::Game::Map::UI {

void MapShopButton::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(buttonAnimator); }

void MapShopButton::OnCreate() {
    // The callback checks this Ref on every call, so it does nothing once Get() yields null.
    Engine::Ref<MapShopButton> self(this);
    ClickCallback = [self] {
        if (auto* button = self.Get()) button->PlayAnimationOnClick();
    };
}

void MapShopButton::OnRemoved() { ClickCallback = nullptr; }

void MapShopButton::PlayAnimationOnClick() {
    if (auto* animator = buttonAnimator.Get()) animator->SetTrigger(ACTIVATE_ANIMATION_KEY);
}

}  // namespace Velmoran::Game::Map::UI
