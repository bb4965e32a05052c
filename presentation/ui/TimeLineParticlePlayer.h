#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/ParticleSystem.h"

namespace Tovask::Helpers {

// Plays particle systems on a timeline from the moment it begins. Every time
// is a wait after the play before it, across the events in turn: the first
// wait of an event starts after the last play of the event before.
class TimeLineParticlePlayer : public Engine::ClonableComponent<TimeLineParticlePlayer> {
public:
    struct TimeLineEvent {
        std::vector<float> times;  // seconds
        Engine::Ref<Engine::ParticleSystem> particle;
    };
    std::vector<TimeLineEvent> timeLineEvents;

    void RemapAfterClone(const Engine::CloneMap& map) override;

protected:
    void OnBegin() override;

private:
    Engine::Routine Timeline();
};

}  // namespace Tovask::Helpers
