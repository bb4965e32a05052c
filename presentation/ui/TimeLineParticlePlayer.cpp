/*
 * Runs the timeline as one coroutine, so the events play in sequence, not side by side.
 */
#include "presentation/ui/TimeLineParticlePlayer.h"

namespace Tovask::Helpers {

void TimeLineParticlePlayer::RemapAfterClone(const Engine::CloneMap& map) {
    for (auto& event : timeLineEvents) map.Remap(event.particle);
}

void TimeLineParticlePlayer::OnBegin() {
    ClonableComponent::OnBegin();
    StartRoutine(Timeline());
}

Engine::Routine TimeLineParticlePlayer::Timeline() {
    for (size_t e = 0; e < timeLineEvents.size(); ++e) {
        for (size_t t = 0; t < timeLineEvents[e].times.size(); ++t) {
            // Times {1, 2} followed by {0.5} play at 1, 3 and 3.5 seconds. An event with an empty
            // particle reference still takes up its waits.
            co_await Engine::WaitForSeconds{timeLineEvents[e].times[t]};
            if (auto* particle = timeLineEvents[e].particle.Get()) particle->Play(true);
        }
    }
}

}  // namespace Tovask::Helpers
