#pragma once
#include "platform/GameObject.h"
#include "presentation/sound/SoundKey.h"
#include "common/AudioEvent.h"

namespace Quenzal {

// How the game asks for sounds: by sound event, through the live sound
// manager. Without one (none made yet, or it was destroyed) every call does
// nothing.
class Sound {
public:
    using AudioEvent = Utils::AudioEvent;
    using SoundKey = Common::SoundKey;

    // One random clip of the event, over whatever plays; Unknown is ignored.
    static void Play(AudioEvent audioEvent);
    // Every clip of the event at once.
    static void PlayAll(AudioEvent audioEvent);
    // Loads the event's clips ahead of their use.
    static void Caching(AudioEvent audioEvent);
    static void StartLoop(AudioEvent audioEvent, SoundKey loopKey);
    static void StartLoop(AudioEvent audioEvent, SoundKey loopKey, Engine::GameObject& sourceTransform);
    static void StopLoop(SoundKey loopKey);
    static void PlayInPool(AudioEvent audioEvent, SoundKey key, bool loop);
    static void StopInPool(SoundKey key);
    static void PlayMusic(AudioEvent audioEvent);
    static void PlayAmbience(AudioEvent audioEvent);
};

}  // namespace Quenzal
