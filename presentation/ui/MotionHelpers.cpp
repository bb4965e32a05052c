/*
 * Three per-frame effects for UI objects: copying one image's colour to others, turning at a
 * constant rate, and swaying elements on sine waves. Both kinds of movement scale with the frame's
 * time, so their pace does not depend on the frame rate. The sway needs its parameter list built
 * first, which happens when the component begins.
 */
#include "presentation/ui/MotionHelpers.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace Tovask::Helpers {

void ImageColorSyncroniser::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(refImage);
    map.Remap(drivenImages);
}

void ImageColorSyncroniser::OnUpdate() {
    auto* reference = refImage.Get();
    if (!needUpdate || !reference) return;
    for (auto& driven : drivenImages)
        if (auto* image = driven.Get()) image->SetColor(reference->GetColor());
}

void AnimConstant2dRotation::OnUpdate() {
    // Kept for RotateVector() as this frame's step: speed 90 and a frame of 0.02 s give 1.8.
    rotateVector_ = {0, 0, speed * Engine::Time::DeltaTime()};
    Object().SetLocalRotation(Object().LocalRotation() + rotateVector_.z);
}

void ElementWiggler::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(subElements); }

// A second call takes the elements' current positions, wiggle included, as the new rest positions.
void ElementWiggler::InitMoverParameters() {
    MoverParameters.clear();
    for (auto& element : subElements) {
        HarmonicMoverParameters p;
        p.Amplitude1 = Engine::Random::Range(AmplitudeRange.x, AmplitudeRange.y);
        p.Amplitude2 = Engine::Random::Range(AmplitudeRange.x, AmplitudeRange.y);
        p.Speed1 = Engine::Random::Range(SpeedRange.x, SpeedRange.y);
        p.Speed2 = Engine::Random::Range(SpeedRange.x, SpeedRange.y);
        p.Phase1 = Engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        p.Phase2 = Engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        // An empty reference still gets its entry, so index i means the same element in both
        // lists.
        if (auto* rect = element.Get()) p.defaultPos = rect->AnchoredPosition();
        MoverParameters.push_back(p);
    }
}

void ElementWiggler::UpdatePosition(Engine::RectTransform& elementTransform, HarmonicMoverParameters& movParams) {
    const float dt = Engine::Time::DeltaTime();
    movParams.Phase1 += movParams.Speed1 * dt;
    movParams.Phase2 += movParams.Speed2 * dt;
    // The offset is added to defaultPos, not to the current position, so it does not build up over
    // frames.
    elementTransform.SetAnchoredPosition(movParams.defaultPos + Engine::Vec2{movParams.Amplitude1 * std::sin(movParams.Phase1),
                                                                             movParams.Amplitude2 * std::sin(movParams.Phase2)});
}

void ElementWiggler::OnUpdate() {
    // Elements added after InitMoverParameters() have no entry and stay still.
    for (size_t i = 0; i < subElements.size() && i < MoverParameters.size(); ++i)
        if (auto* rect = subElements[i].Get()) UpdatePosition(*rect, MoverParameters[i]);
}

}  // namespace Tovask::Helpers
