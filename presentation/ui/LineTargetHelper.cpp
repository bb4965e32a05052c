/*
 * Each update reads both end positions and lays the line, the spark strip and the emission rate
 * out from them.
 */
#include "presentation/ui/LineTargetHelper.h"

#include <cmath>

namespace Tovask::Helpers {

namespace {
constexpr float kRadToDeg = 57.29578f;
}

void LineTargetHelper::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(source);
    map.Remap(target);
    map.Remap(LineSparks);
    map.Remap(LineSparksSystem);
}

void LineTargetHelper::OnCreate() {
    ClonableComponent::OnCreate();
    lineRenderer_ = Object().GetComponent<Engine::LineRenderer>();
    // Keeps the sparks invisible until an update finds both ends.
    if (auto* sparks = LineSparks.Get()) sparks->SetLocalScale({0, 0, 0});
}

void LineTargetHelper::OnUpdate() {
    ClonableComponent::OnUpdate();
    auto* from = source.Get();
    auto* to = target.Get();
    // If an end is missing, the line and sparks stay as they last were.
    if (!from || !to) return;
    const Engine::Vec3 s = from->LocalPosition();
    const Engine::Vec3 t = to->LocalPosition();
    const float length = (t - s).Length();
    rayPositions_ = {s, t};
    if (auto* line = lineRenderer_.Get()) line->SetPositions(rayPositions_);
    if (auto* sparks = LineSparks.Get()) {
        sparks->SetLocalPosition((s + t) * 0.5f);
        sparks->SetLocalScale({length, 1, 1});
        // A target straight to the right gives 90 + 90 = 180 degrees, one straight above 90 - 180
        // = -90; both lie along the line.
        sparks->SetLocalRotation(90 - std::atan2(s.x - t.x, s.y - t.y) * kRadToDeg);
    }
    // A length of 3 at a rate of 10 emits 30 particles per second.
    if (auto* system = LineSparksSystem.Get()) system->Configure().rateOverTime = length * static_cast<float>(ratePerLength);
}

}  // namespace Tovask::Helpers
