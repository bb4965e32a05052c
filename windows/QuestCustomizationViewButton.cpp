/*
 * Sets up a quest customization button with its picture and click action, and switches its effect
 * object on or off.
 */
#include "windows/QuestCustomizationViewButton.h"


namespace Velmoran::Game::Map::UI {

void QuestCustomizationViewButton::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(MainButton, icon, buttonEffect);
}

void QuestCustomizationViewButton::Init(std::function<void()> click, const std::string& sprite) {
    // Falls back to the button on this same object when the template names none.
    if (!MainButton) MainButton = Object().GetComponent<Engine::Button>();
    if (auto* picture = icon.Get()) picture->SetSprite(sprite);
    auto* button = MainButton.Get();
    if (!button) return;
    // Init may be called again for another item; without this, old click actions would run along
    // with the new one.
    button->RemoveAllListeners();
    button->AddListener(std::move(click));
}

void QuestCustomizationViewButton::ActiveEffect(bool active) {
    if (auto* effect = buttonEffect.Get()) effect->SetActive(active);
}

}  // namespace Velmoran::Game::Map::UI
