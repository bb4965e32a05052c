#pragma once
#include "platform/render/Camera.h"

namespace Velmoran::Game::Match {

// Fits the level's camera to the screen: a screen wider than the 9:16
// target shows the target's full height, a narrower one its full width and
// more height.
struct MatchCameraController {
    float TargetWidth = 7.2f;    // world units
    float TargetHeight = 12.8f;  // world units

    // The world height shown on a screen of this shape; a screen without a
    // size is taken as the target's shape.
    float VisibleHeight(float screenWidth, float screenHeight) const;
    // Sets the main camera's half-height; logs when the scene has none.
    void Fit(Engine::Camera* main, float screenWidth, float screenHeight) const;
};

}  // namespace Velmoran::Game::Match
