#pragma once
#include "common/AudioEvent.h"
#include "platform/Component.h"

namespace Velmoran::Tools {

// Plays its sound when a button or an animation event on the template asks.
class SoundPlayer : public Engine::ClonableComponent<SoundPlayer> {
public:
    Quenzal::Utils::AudioEvent audioEven = Quenzal::Utils::AudioEvent::MenuClick;

    void Play();
};

}  // namespace Velmoran::Tools
