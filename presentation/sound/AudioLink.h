#pragma once
#include "platform/Component.h"
#include "common/AudioEvent.h"

namespace Quenzal::Utils {

// Plays its event on a pooled source booked for itself: on demand, or while
// it is enabled when PlayWhenEnabled is set; disabling it stops the sound.
class AudioLink : public Engine::ClonableComponent<AudioLink> {
public:
    AudioEvent Event = AudioEvent::Unknown;
    bool PlayWhenEnabled = false;
    bool Loop = false;

    void Play();
    void Stop();
    // Takes the event named by its object's name; another name leaves Event as it is.
    void ShakeDestination();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace Quenzal::Utils
