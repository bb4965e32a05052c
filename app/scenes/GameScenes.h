#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace Velmoran {

// What the layers above the scene flow put into the game's scenes.
struct SceneBuilders {
    // Adds the loading bar the entry scene fills to it; returns its slider.
    // Without it the bar is a slider nothing draws.
    std::function<Engine::Slider*()> entryBar = {};
    // Adds the consent screen to the entry scene; returns its component (an
    // IConsentScreen).
    std::function<Engine::Component*()> consentScreen;
    // Adds what the title shows to the title scene; returns its play button.
    // Without it the play button is a bare one that only code presses.
    std::function<Engine::Button*()> titleScreen;
    // Adds the game's cross-scene sound objects to the title scene, after its
    // starter (so they start from the game state's sound switches).
    std::function<void()> soundObjects = {};
    // Adds the map's own objects to each map scene, after its starter.
    std::function<void()> mapScene = {};
    // Builds a level scene; empty while the game has none, and then no level
    // scene is registered.
    Engine::SceneManager::Builder levelScene;
};

// Registers the build's scenes by build index: the entry scene "Entry" (0),
// the title "GameStarter", the loading scene "LoadingScreen", the map scene
// of each map of the definitions (named by the map id) and the scene of each
// level scene record (named by its scene name).
void RegisterGameScenes(const SceneBuilders& builders);

}  // namespace Velmoran
