/*
 * Ties a pooled sound to the component's active state, with `this` as the key that books a source
 * and later stops it.
 */
#include "presentation/sound/AudioLink.h"

#include "platform/GameObject.h"
#include "presentation/sound/Sound.h"

namespace Quenzal::Utils {

void AudioLink::OnActivated() {
    ClonableComponent::OnActivated();
    if (PlayWhenEnabled) Play();
}

void AudioLink::OnDeactivated() {
    // This also ends a sound started by calling Play directly, whatever PlayWhenEnabled says.
    Stop();
    ClonableComponent::OnDeactivated();
}

void AudioLink::Play() { Sound::PlayInPool(Event, this, Loop); }

void AudioLink::Stop() { Sound::StopInPool(this); }

void AudioLink::ShakeDestination() {
    if (const auto named = EnumFromExactName<AudioEvent>(Object().Name())) Event = *named;
}

}  // namespace Quenzal::Utils
