/*
 * Keeps an arrow over a map object by projecting the object's position to the screen on every
 * update, and closes on any key, mouse press or touch.
 */
#include "windows/IntroduceCustomizationWindow.h"

#include "platform/Input.h"
#include "platform/render/Camera.h"

namespace Velmoran::Game::UI {

void IntroduceCustomizationWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(arrow); }

void IntroduceCustomizationWindow::Show(Engine::GameObject& questTransform) {
    targetArrowTransform_ = &questTransform;
    GameWindow::Show();
}

void IntroduceCustomizationWindow::Hide() {
    if (auto* controller = Controller(); controller && controller->IsVisible()) controller->Hide();
}

// The canvas's world positions are screen pixels.
void IntroduceCustomizationWindow::OnUpdate() {
    if (Engine::Input::AnyKey() || Engine::Input::GetMouseButton(0) || Engine::Input::TouchCount() > 0) Hide();
    auto* target = targetArrowTransform_.Get();
    auto* pointer = arrow.Get();
    const auto* camera = Engine::Camera::Main();
    // If the object, the arrow or the main camera is gone, the arrow stays where it last stood.
    if (!target || !pointer || !camera) return;
    // With the default offset, an object seen at (400, 300) puts the arrow at (400, 350).
    pointer->SetPosition(camera->WorldToScreenPoint(target->Position()) + arrowOfset);
}

}  // namespace Velmoran::Game::UI
