#pragma once
#include <string>

#include "map/MapElementsActivator.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/animation/ParticleSystem.h"
#include "windows/tutorials/TutorialImplementation.h"

namespace Velmoran::Game::Tutorial {

// Shows the player the full star chest: the chest's button, on whose
// object it sits, is drawn over a dimming panel with an arrow at it, and
// the map keeps only the chests and the top panel until the chest opens.
class StarsChestTutorial : public TutorialImplementation {
public:
    inline static const std::string TUTOR_ID = "map_stars_chest";

    // Set in the scene.
    Engine::Ref<Engine::GameObject> tutorialPanel;
    Engine::Ref<Engine::GameObject> arrow;
    Engine::Ref<Engine::ParticleSystem> readyParticles;
    // What the map keeps while the lesson runs.
    Engine::Ref<Map::MapElementsActivator> activator;

    const std::string& TutorId() const override { return TUTOR_ID; }

    // Called by the chest's button once the chest is full.
    bool TryStart();
    // Called by the chest's button when the player opens the chest.
    void Disable();

private:
    void Highlight();
    void PutBack();

    bool highlighted_ = false;
    Engine::Ref<Engine::GameObject> cachedParent_;  // none at the scene's top
};

}  // namespace Velmoran::Game::Tutorial
