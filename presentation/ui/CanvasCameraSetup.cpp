/*
 * Looks up the canvas once, at begin, and assigns the main camera only where no world camera is
 * set.
 */
#include "presentation/ui/CanvasCameraSetup.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Quenzal::Utils {

void CanvasCameraSetup::OnBegin() {
    ClonableComponent::OnBegin();
    auto* canvas = Object().GetComponent<Engine::Canvas>();
    if (canvas && !canvas->WorldCamera()) canvas->SetWorldCamera(Engine::Camera::Main());
}

}  // namespace Quenzal::Utils
