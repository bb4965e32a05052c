/*
 * Runs the lesson on the chest button: TryStart begins the tutorial, puts the button on the
 * dimming panel and narrows the map's active elements, and Disable takes all of that back.
 */
#include "map/tutorials/StarsChestTutorial.h"

#include "map/MapElementsActivator.h"

namespace Velmoran::Game::Tutorial {

using Elements = Map::MapElementsActivator::Elements;

bool StarsChestTutorial::TryStart() {
    if (!TryStartMapTutorial()) {
        if (auto* shown = arrow.Get()) shown->SetActive(false);
        return false;
    }
    Highlight();
    if (auto* shown = arrow.Get()) shown->SetActive(true);
    if (auto* elements = activator.Get()) elements->DisableAll({Elements::CHESTS, Elements::TOP_PANEL}, false);
    if (auto* particles = readyParticles.Get()) particles->Play();
    return true;
}

void StarsChestTutorial::Disable() {
    PutBack();
    if (auto* shown = arrow.Get()) shown->SetActive(false);
    SkipTutorial();
    if (auto* elements = activator.Get()) elements->TryActivateAll();
    if (auto* particles = readyParticles.Get()) particles->Stop();
}

// The chest button goes above the dimming where it stands.
void StarsChestTutorial::Highlight() {
    auto* panel = tutorialPanel.Get();
    // A second pass would store the panel as the parent, and PutBack would then leave the button
    // on it.
    if (!panel || highlighted_) return;
    highlighted_ = true;
    cachedParent_ = Object().Parent();
    Object().SetParent(panel, true);
    panel->SetActive(true);
}

void StarsChestTutorial::PutBack() {
    // Without a highlight there is no stored parent, and moving the button would tear it from its
    // place.
    if (highlighted_) Object().SetParent(cachedParent_.Get(), true);
    highlighted_ = false;
    cachedParent_ = nullptr;
    if (auto* panel = tutorialPanel.Get()) panel->SetActive(false);
}

}  // namespace Velmoran::Game::Tutorial
