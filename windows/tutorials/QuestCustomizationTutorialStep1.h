#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace Velmoran::Game::Map::UI {

// The first step of the customization lesson, on the quest customization
// window: a word of the guide and an arrow at each look button; pressing a
// look leaves only its own arrow.
class QuestCustomizationTutorialStep1 : public Engine::ClonableComponent<QuestCustomizationTutorialStep1> {
public:
    // Set on the template.
    Engine::Ref<Engine::GameObject> dialogueWindow;
    std::vector<Engine::Ref<Engine::GameObject>> buttonArrows;
    Engine::Ref<Engine::GameObject> closeButton;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // The main buttons of the looks, one per arrow in order; a count that
    // differs throws std::length_error.
    void Show(const std::vector<Engine::Button*>& selectViewButtons);
    void Disable();

private:
    void ShowOnly(const Engine::GameObject* kept);
};

}  // namespace Velmoran::Game::Map::UI
