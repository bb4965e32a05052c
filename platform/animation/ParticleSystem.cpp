/*
 * Turns play, stop and clear calls and the passing of game time into two flags. Emission runs from
 * Play until the duration or a stop ends it; the system stays alive after that until dieAt_, when
 * the last particle would be gone. Natural ends and clears alike go through Die, which calls the
 * stop callback.
 */
#include "platform/animation/ParticleSystem.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace Engine {

template <class Action>
void ParticleSystem::ForTree(bool withChildren, Action action) {
    if (!withChildren) return action(*this);
    for (auto* system : Object().GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        s.calls_.push_back("Play");
        if (s.emitting_) return;
        s.alive_ = s.emitting_ = true;
        s.elapsed_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& s) {
        s.calls_.push_back(behavior == StopBehavior::StopEmitting ? "Stop" : "Stop and clear");
        if (!s.alive_) return;
        if (s.emitting_) {
            s.emitting_ = false;
            // A particle born at this moment still lives its full lifetime: stopped at 0.4 with a
            // lifetime of 1, the system dies at 1.4.
            s.dieAt_ = s.elapsed_ + s.settings_.startLifetime;
        }
        if (behavior == StopBehavior::StopEmittingAndClear) s.Die();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& s) {
        s.calls_.push_back("Clear");
        if (s.alive_ && !s.emitting_) s.Die();
    });
}

void ParticleSystem::Die() {
    alive_ = emitting_ = false;
    // Both flags are down before the callback runs, so a callback that calls Play starts a new
    // run.
    if (onStopped_) onStopped_();
}

void ParticleSystem::OnUpdate() {
    ClonableComponent::OnUpdate();
    if (!alive_) return;
    elapsed_ += Time::DeltaTime();
    if (emitting_ && !settings_.loop && elapsed_ >= settings_.duration) {
        emitting_ = false;
        // Counted from the duration, not from elapsed_, so a long frame adds no life: with
        // duration 1 and lifetime 1, a frame landing on 1.3 still gives 2.
        dieAt_ = settings_.duration + settings_.startLifetime;
    }
    if (!emitting_ && elapsed_ >= dieAt_) Die();
}

}  // namespace Engine
