/*
 * Simulates a damped spring on the object's local position. Each late update releases the forces
 * that are due, then either settles a resting object or adds the parent's movement, applies
 * spring, force and friction, and writes the new offset. Clear() sets the starting state and runs
 * when the component begins.
 */
#include "presentation/ui/SpringMotion.h"

#include "platform/Time.h"

namespace Tovask::Helpers {

using Engine::Vec3;

// Copies the settings only; a copy starts without the original's speed or pending forces.
SpringMotion::SpringMotion(const SpringMotion& other)
    : ClonableComponent(other),
      parentTransform(other.parentTransform),
      elast(other.elast),
      maxDelta(other.maxDelta),
      friction(other.friction) {
    futureForces_.reserve(8);
}

void SpringMotion::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(parentTransform);
}

Vec3 SpringMotion::ParentPosition() const {
    auto* parent = parentTransform.Get();
    return parent ? parent->Position() : Vec3{};
}

void SpringMotion::Clear() {
    outerForce_ = {};
    previousPos_ = ParentPosition();
    speed_ = {};
    newPos_ = Object().LocalPosition();
    futureForces_.clear();
}

void SpringMotion::AddForce(Vec3 addedForce, float delay) {
    if (delay > 0)
        futureForces_.emplace_back(addedForce, delay);
    else
        outerForce_ = outerForce_ + addedForce;
}

void SpringMotion::OnLateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    // i moves on only past a kept entry, as erase() shifts the next one into the freed place.
    for (size_t i = 0; i < futureForces_.size();) {
        const float remaining = futureForces_[i].second - dt;
        if (remaining > 0) {
            futureForces_[i++].second = remaining;
            continue;
        }
        outerForce_ = outerForce_ + futureForces_[i].first;
        futureForces_.erase(futureForces_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    const Vec3 d = ParentPosition() - previousPos_;
    // previousPos_ is not updated on this path, so slow parent movement adds up: at 0.004 a frame,
    // the third frame's 0.012 passes the limit.
    if (d.Length() < 0.01f && speed_.Length() < 0.01f && outerForce_.Length() == 0) {
        speed_ = {};
        const Vec3 local = Object().LocalPosition();
        // An offset of 0.1 becomes 0.09, then 0.081, and snaps to zero once below 0.02.
        Object().SetLocalPosition(local.Length() < 0.02f ? Vec3{} : local + (Vec3{} - local) * 0.1f);
        return;
    }
    if (d.Length() > 0) {
        newPos_ = Object().LocalPosition() + d;
        if (newPos_.Length() > maxDelta) newPos_ = newPos_ * (maxDelta / newPos_.Length());
    }
    Vec3 acceleration = newPos_ * -elast;
    if (outerForce_.Length() > 0) {
        acceleration = acceleration + outerForce_;
        // A force acts for a single frame, so it adds force times dt to the speed: 100 over 0.02 s
        // gives 2.
        outerForce_ = {};
    }
    speed_ = speed_ + acceleration * dt;
    speed_ = speed_ - speed_ * (friction * dt);
    newPos_ = newPos_ + speed_ * dt;
    Object().SetLocalPosition(newPos_);
    previousPos_ = ParentPosition();
}

}  // namespace Tovask::Helpers
