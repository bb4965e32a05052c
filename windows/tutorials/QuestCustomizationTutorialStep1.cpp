/*
 * Shows a dialogue and one arrow per view button, with the close button hidden meanwhile. Tapping
 * a view button leaves just its own arrow on, and Disable brings the close button back and hides
 * the rest.
 */
#include "windows/tutorials/QuestCustomizationTutorialStep1.h"

#include <stdexcept>

namespace Velmoran::Game::Map::UI {

void QuestCustomizationTutorialStep1::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(dialogueWindow);
    map.Remap(buttonArrows);
    map.Remap(closeButton);
}

void QuestCustomizationTutorialStep1::Show(const std::vector<Engine::Button*>& selectViewButtons) {
    if (auto* close = closeButton.Get()) close->SetActive(false);
    if (auto* dialogue = dialogueWindow.Get()) dialogue->SetActive(true);
    if (selectViewButtons.size() != buttonArrows.size())
        throw std::length_error("tutorials arrows lenght != selectViewButtons lenght");
    // The listeners sit on buttons passed in by the caller, so they hold a Ref and do nothing once
    // this step is gone.
    Engine::Ref<QuestCustomizationTutorialStep1> self(this);
    for (std::size_t i = 0; i < buttonArrows.size(); ++i) {
        if (auto* arrow = buttonArrows[i].Get()) arrow->SetActive(true);
        // Arrows and buttons pair by index; a null button counts towards the size and merely gets
        // no listener.
        if (auto* button = selectViewButtons[i])
            button->AddListener([self, arrow = buttonArrows[i]] {
                if (auto* step = self.Get()) step->ShowOnly(arrow.Get());
            });
    }
}

void QuestCustomizationTutorialStep1::ShowOnly(const Engine::GameObject* kept) {
    for (const auto& arrow : buttonArrows)
        if (auto* object = arrow.Get()) object->SetActive(object == kept);
}

void QuestCustomizationTutorialStep1::Disable() {
    if (auto* close = closeButton.Get()) close->SetActive(true);
    if (auto* dialogue = dialogueWindow.Get()) dialogue->SetActive(false);
    // No existing arrow equals null, so this hides them all.
    ShowOnly(nullptr);
}

}  // namespace Velmoran::Game::Map::UI
