#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Ref.h"
#include "platform/audio/AudioSource.h"
#include "presentation/sound/ClipInfo.h"
#include "presentation/sound/SoundKey.h"

namespace Quenzal::Common {

// The sound manager's sources booked by key. A source is free when it is
// neither playing, nor looping, nor waiting for the clip its key asked for;
// a free source may be taken by another key, which ends the old booking.
// New sources are made only when none is free.
class AudioSourcePool {
public:
    using ClipInfoPtr = std::shared_ptr<Utils::ClipInfo>;
    using SourceFactory = std::function<Engine::AudioSource&()>;
    // Whether a clip being waited for may still arrive (its load runs, or it
    // has arrived and is about to be played).
    using ClipArriving = std::function<bool(const ClipInfoPtr&)>;

    AudioSourcePool(SourceFactory makeSource, ClipArriving arriving)
        : makeSource_(std::move(makeSource)), arriving_(std::move(arriving)) {}

    // The key's source: the one it has, else a free one.
    Engine::AudioSource& Book(SoundKey key);
    // The key's source waits for `info`: it stays booked until the clip is
    // played or can no longer arrive.
    void Await(SoundKey key, ClipInfoPtr info);
    // Nothing for a key without a source.
    void Play(SoundKey key, const std::shared_ptr<Engine::AudioClip>& clip, bool loop);
    // Stops the key's source and frees it for reuse.
    void Stop(SoundKey key);
    // Destroys every source and forgets every key.
    void Clear();
    Engine::AudioSource& GetFreeAudioSource();

    std::size_t SourceCount() const { return audioSourcePool.size(); }

private:
    bool IsFree(Engine::AudioSource& source);
    void Unlink(Engine::AudioSource& source);

    SourceFactory makeSource_;
    ClipArriving arriving_;
    std::vector<Engine::Ref<Engine::AudioSource>> audioSourcePool;
    // Both maps always hold the same pairs.
    std::map<SoundKey, Engine::AudioSource*> LinkAudioSources;
    std::map<const Engine::AudioSource*, SoundKey> KeysLinkAudioSources;
    std::map<const Engine::AudioSource*, ClipInfoPtr> awaiting_;
};

}  // namespace Quenzal::Common
