/*
 * Sizes an orthographic camera so that the whole target rectangle stays in view on a screen of any
 * shape.
 */
#include "match/view/MatchCameraController.h"

#include "core/logging/Log.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

float MatchCameraController::VisibleHeight(float screenWidth, float screenHeight) const {
    const float targetAspect = TargetWidth / TargetHeight;
    // A zero or negative side would spoil the division, so such a screen gets the target's aspect,
    // and with it a height of 12.8.
    const float currentAspect = screenWidth > 0 && screenHeight > 0 ? screenWidth / screenHeight : targetAspect;
    // A 1080 x 2400 screen has aspect 0.45, below the target's 0.5625, and shows 7.2 / 0.45 = 16
    // units.
    return currentAspect > targetAspect ? TargetHeight : TargetWidth / currentAspect;
}

void MatchCameraController::Fit(Engine::Camera* main, float screenWidth, float screenHeight) const {
    if (main == nullptr) {
        Log::TraceError(LogTag::Match, "Can't find Camera tagged 'MainCamera'");
        return;
    }
    // The orthographic size is half the visible height: 16 units give 8.
    main->SetOrthographicSize(VisibleHeight(screenWidth, screenHeight) * 0.5f);
}

}  // namespace Velmoran::Game::Match
