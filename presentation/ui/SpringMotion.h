#pragma once
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace Tovask::Helpers {

// A wobble of an object whose parent moves (board items hold one): the
// parent's movement pushes the object's local offset, a spring pulls it back
// and friction calms it. Runs after every per-frame update.
class SpringMotion : public Engine::ClonableComponent<SpringMotion> {
public:
    Engine::Ref<Engine::GameObject> parentTransform;
    float elast = 150;
    float maxDelta = 0.2f;
    float friction = 10;

    SpringMotion() { futureForces_.reserve(8); }
    SpringMotion(const SpringMotion& other);
    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Clear();
    // A kick now (next frame), or after `delay` seconds.
    void AddForce(Engine::Vec3 addedForce, float delay);
    Engine::Vec3 Speed() const { return speed_; }

protected:
    void OnBegin() override { Clear(); }
    void OnLateUpdate() override;

private:
    Engine::Vec3 ParentPosition() const;

    Engine::Vec3 speed_{};
    Engine::Vec3 previousPos_{};
    Engine::Vec3 newPos_{};
    Engine::Vec3 outerForce_{};
    std::vector<std::pair<Engine::Vec3, float>> futureForces_;
};

}  // namespace Tovask::Helpers
