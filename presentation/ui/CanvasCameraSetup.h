#pragma once
#include "platform/Component.h"

namespace Quenzal::Utils {

// Placed on a canvas: when it starts, a canvas on its object without a
// camera gets the scene's main camera; a canvas with one keeps it.
class CanvasCameraSetup : public Engine::ClonableComponent<CanvasCameraSetup> {
protected:
    void OnBegin() override;
};

}  // namespace Quenzal::Utils
