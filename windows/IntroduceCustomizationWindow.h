#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Points at the map object the player has just dressed, telling that a
// hold on it changes its look again; the arrow follows the object while
// the camera moves, and the first touch anywhere closes the window.
class IntroduceCustomizationWindow : public GameWindow<IntroduceCustomizationWindow> {
public:
    // Set on the template: the arrow stands this far above the object on screen.
    Engine::Ref<Engine::GameObject> arrow;
    Engine::Vec3 arrowOfset{0, 50, 0};

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show(Engine::GameObject& questTransform);
    void Hide();

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::GameObject> targetArrowTransform_;
};

}  // namespace Velmoran::Game::UI
