#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/render/LineRenderer.h"

namespace Tovask::Helpers {

// A line from `source` to `target` (their local positions) on the line
// renderer of its object, with a strip of sparks along it: centred, as long
// as the line, turned with it, and emitting `ratePerLength` particles per
// second per unit of length.
class LineTargetHelper : public Engine::ClonableComponent<LineTargetHelper> {
public:
    Engine::Ref<Engine::GameObject> source;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Engine::GameObject> LineSparks;
    Engine::Ref<Engine::ParticleSystem> LineSparksSystem;
    int ratePerLength = 0;

    void RemapAfterClone(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Ref<Engine::LineRenderer> lineRenderer_;
    std::array<Engine::Vec3, 2> rayPositions_{};
};

}  // namespace Tovask::Helpers
