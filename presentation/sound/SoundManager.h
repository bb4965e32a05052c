#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/instances/ImmortalSingleton.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/audio/AudioSource.h"
#include "presentation/sound/AudioClipsRuntimeConfig.h"
#include "presentation/sound/AudioContentLoader.h"
#include "presentation/sound/AudioSettings.h"
#include "presentation/sound/AudioSourcePool.h"
#include "presentation/sound/SoundKey.h"

namespace Quenzal::Common {

// Plays every sound of the game by sound event, on five channels: one-shots,
// the music, the ambience, loops owned by a key and a pool of sources booked
// by key. A clip is loaded on first use (at most one load per clip at a time)
// and cached until the next scene load, when every loop and pooled source
// goes and the clips are freed, except the music that is playing. After every
// scene load the new starter's ambience and music start. The rest of the game
// reaches it through the facade Quenzal::Sound.
class SoundManager : public ImmortalSingleton<SoundManager> {
public:
    using ClipInfoPtr = std::shared_ptr<Utils::ClipInfo>;
    using CompleteHandler = std::function<void(const ClipInfoPtr& info, Utils::AudioEvent audioEvent)>;

    // What the scene author sets up on the manager's object.
    struct Description {
        Engine::Ref<Engine::AudioSource> oneShotSource;  // its group is also every loop's
        Engine::Ref<Engine::AudioSource> musicSource;
        Engine::Ref<Engine::AudioSource> ambienceSource;
        std::shared_ptr<Utils::AudioClipsRuntimeConfig> Config;
    };

    explicit SoundManager(Description description);

    void Play(Utils::AudioEvent audioEvent);
    void PlayAll(Utils::AudioEvent audioEvent);
    // Starts loading every clip of the event that is not cached yet.
    void Caching(Utils::AudioEvent audioEvent);
    void StartLoop(Utils::AudioEvent audioEvent, SoundKey loopKey);
    // The loop's source is enabled only while `sourceTransform` is on screen.
    void StartLoop(Utils::AudioEvent audioEvent, SoundKey loopKey, Engine::GameObject& sourceTransform);
    void StopLoop(SoundKey loopKey);
    void PlayInPool(Utils::AudioEvent audioEvent, SoundKey key, bool loop);
    void StopInPool(SoundKey key);
    // Looped; a request for the clip that is already playing changes nothing.
    void PlayMusic(Utils::AudioEvent audioEvent);
    // Looped, always from the beginning.
    void PlayAmbience(Utils::AudioEvent audioEvent);

    // The mixer component beside the manager, or null.
    Utils::AudioSettings* Settings();

protected:
    void OnCreate() override;
    void CheckDescription() override;
    void AfterLevelStarted() override;

private:
    // A channel's immediate step: plays a cached clip and reports whether it was cached.
    using TryPlay = bool (SoundManager::*)(const ClipInfoPtr&);

    void PlayStarterMusic();
    // The immediate step now, else again once the clip has been loaded.
    void PlayWhenLoaded(const ClipInfoPtr& info, Utils::AudioEvent audioEvent, TryPlay tryPlay);
    static void StartLooped(Engine::AudioSource& source, const std::shared_ptr<Engine::AudioClip>& clip);
    void Play(const ClipInfoPtr& info, Utils::AudioEvent audioEvent);
    bool TryPlaySoundImmediately(const ClipInfoPtr& info);
    bool TryPlayMusicImmediately(const ClipInfoPtr& info);
    bool TryPlayAmbienceImmediately(const ClipInfoPtr& info);
    bool TryPlayImmediatelyInPool(const ClipInfoPtr& info, SoundKey key, bool loop);
    bool TryPlayLoop(const ClipInfoPtr& info, Engine::AudioSource& source);
    Engine::Routine AsyncLoad(ClipInfoPtr info, Utils::AudioEvent audioEvent, CompleteHandler onComplete);
    void OnCompleteLoad(const ClipInfoPtr& info, Utils::AudioEvent audioEvent, std::shared_ptr<Engine::AudioClip> clip,
                        const CompleteHandler& onComplete);
    Engine::AudioSource* Loop(Utils::AudioEvent audioEvent, SoundKey loopKey);
    Engine::Routine SourcePosition(Engine::Ref<Engine::AudioSource> source, Engine::Ref<Engine::GameObject> sourceTransform);
    // The cached clip of the descriptor, or null.
    std::shared_ptr<Engine::AudioClip> Cached(const ClipInfoPtr& info) const;
    bool IsLoading(const ClipInfoPtr& info) const;
    // A new source on the manager's object.
    Engine::AudioSource& AddSource(Engine::AudioMixerGroup* group, bool loop);
    // A new pooled source, in the sound group of the mixer component.
    Engine::AudioSource& AddPoolSource();

    Description description_;
    std::vector<ClipInfoPtr> _loadingInfos;
    std::map<ClipInfoPtr, std::shared_ptr<Engine::AudioClip>> _clips;
    std::map<SoundKey, Engine::Ref<Engine::AudioSource>> _loopAudioSources;
    AudioSourcePool _pool;
    ClipInfoPtr _lastMusicInfo;
    std::unique_ptr<Utils::AudioContentLoader> _loader;
    Engine::Ref<Utils::AudioSettings> _settings;
};

}  // namespace Quenzal::Common
