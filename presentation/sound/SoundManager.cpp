/*
 * Turns sound events into clips playing on audio sources. A request picks a clip descriptor from
 * the config and tries the cache; on a miss AsyncLoad fetches the clip, and the same attempt is
 * repeated once it is stored. The channels share the cache and the list of running loads, so one
 * load can serve several requests. A scene load empties the cache and removes the keyed sources
 * before the new starter's sounds are requested.
 */
#include "presentation/sound/SoundManager.h"

#include <algorithm>

#include "core/config/Configs.h"
#include "core/logging/Log.h"
#include "platform/render/Camera.h"
#include "presentation/helpers/SceneStarter.h"

namespace Quenzal::Common {

using Utils::AudioEvent;
using Utils::Log;
using Utils::LogTag;

// The pool calls back for new sources and to ask whether an awaited clip may still come. A cached
// clip counts as well as a loading one, which covers the moment between storing the clip and
// playing it.
SoundManager::SoundManager(Description description)
    : description_(std::move(description)),
      _pool([this]() -> Engine::AudioSource& { return AddPoolSource(); },
            [this](const ClipInfoPtr& info) { return IsLoading(info) || Cached(info); }) {}

// ---- settings and lifecycle

void SoundManager::OnCreate() {
    _loader = Utils::AudioContentLoader::CreateInstance();
    ImmortalSingleton::OnCreate();
}

// A wrong setup is only logged, so the playing code checks the config and each source again before
// use.
void SoundManager::CheckDescription() {
    if (!description_.oneShotSource || !description_.Config)
        Log::TraceError(LogTag::Audio, &Object(), "SoundManager. Wrong description!");
}

Utils::AudioSettings* SoundManager::Settings() {
    if (!_settings) _settings = Object().GetComponent<Utils::AudioSettings>();
    return _settings.Get();
}

// Sources are stopped or destroyed before the clips are unloaded, since they may still be using
// them. The starter's sounds come last, because clips cached earlier would be thrown away again.
void SoundManager::AfterLevelStarted() {
    if (auto* ambience = description_.ambienceSource.Get(); ambience && ambience->IsPlaying()) ambience->Stop();
    _pool.Clear();
    for (auto& [key, source] : _loopAudioSources)
        if (auto* live = source.Get()) Engine::Destroy(*live);
    _loopAudioSources.clear();
    const auto* music = description_.musicSource.Get();
    // The clip set on the music source is spared from unloading but still leaves the cache with
    // the others; the source keeps it for playback.
    for (auto& [info, clip] : _clips)
        if (!music || music->Clip() != clip) _loader->UnloadClip(*clip);
    _clips.clear();
    PlayStarterMusic();
}

void SoundManager::PlayStarterMusic() {
    auto* starter = SceneStarter::Current();
    if (!starter) return;
    // Unknown is ignored by both calls: the previous music then plays on, while the ambience stays
    // silent because it was stopped above.
    PlayAmbience(starter->Ambience);
    PlayMusic(starter->Music);
}

// ---- loading

std::shared_ptr<Engine::AudioClip> SoundManager::Cached(const ClipInfoPtr& info) const {
    const auto found = _clips.find(info);
    return found == _clips.end() ? nullptr : found->second;
}

bool SoundManager::IsLoading(const ClipInfoPtr& info) const {
    return std::ranges::find(_loadingInfos, info) != _loadingInfos.end();
}

// The first request for a clip starts the load, and later ones wait for it. If one uncached click
// is played twice in a row, there is one load but two handlers run, so the click sounds twice.
Engine::Routine SoundManager::AsyncLoad(ClipInfoPtr info, AudioEvent audioEvent, CompleteHandler onComplete) {
    if (!IsLoading(info)) {
        // Registered before the load starts, so that a further request finds it and waits instead
        // of loading again.
        _loadingInfos.push_back(info);
        // The load may finish after the manager is gone; the result is then dropped.
        Engine::Ref<SoundManager> self(this);
        StartRoutine(_loader->LoadClipRoutine(info, [self, info, audioEvent, onComplete](auto clip) {
            if (auto* manager = self.Get()) manager->OnCompleteLoad(info, audioEvent, std::move(clip), onComplete);
        }));
        co_return;
    }
    if (!onComplete) {
        co_await Engine::NextFrame{};
        co_return;
    }
    while (IsLoading(info)) co_await Engine::NextFrame{};
    // This also runs after a failed load. The handlers look the clip up in the cache again, find
    // nothing and stay silent.
    onComplete(info, audioEvent);
}

void SoundManager::OnCompleteLoad(const ClipInfoPtr& info, AudioEvent audioEvent, std::shared_ptr<Engine::AudioClip> clip,
                                  const CompleteHandler& onComplete) {
    // Removed on failure too, or waiting requests would poll forever and a pooled source would
    // stay reserved. With the clip neither loading nor cached, the next request tries a new load.
    std::erase(_loadingInfos, info);
    if (!clip) {
        Log::TraceErrorFormat(LogTag::Audio, "SoundManager. Not found {0} ({1}) Event {2}", info->AssetPath,
                              info->BundleName, Utils::EnumToString(audioEvent));
        return;
    }
    // Stored before the handler runs, because the handler fetches the clip through Cached.
    _clips[info] = std::move(clip);
    if (onComplete) onComplete(info, audioEvent);
}

// ---- one-shots

void SoundManager::Play(AudioEvent audioEvent) {
    if (audioEvent == AudioEvent::Unknown || !description_.Config) return;
    Play(description_.Config->GetInfo(audioEvent), audioEvent);
}

void SoundManager::PlayAll(AudioEvent audioEvent) {
    if (!description_.Config) return;
    // Each clip is requested by itself: cached ones sound now, the others join in as their loads
    // finish.
    if (const auto* infos = description_.Config->GetAllInfos(audioEvent))
        for (const auto& info : *infos) Play(info, audioEvent);
}

void SoundManager::Caching(AudioEvent audioEvent) {
    if (!description_.Config) return;
    // The null handler means the clips are just stored, with nothing played afterwards.
    if (const auto* infos = description_.Config->GetAllInfos(audioEvent))
        for (const auto& info : *infos)
            if (!Cached(info)) StartRoutine(AsyncLoad(info, audioEvent, nullptr));
}

void SoundManager::Play(const ClipInfoPtr& info, AudioEvent audioEvent) {
    PlayWhenLoaded(info, audioEvent, &SoundManager::TryPlaySoundImmediately);
}

// The channels differ only in tryPlay, which runs once now and, if the clip was missing, once more
// after the load. The second result is ignored, so a failed load is not repeated.
void SoundManager::PlayWhenLoaded(const ClipInfoPtr& info, AudioEvent audioEvent, TryPlay tryPlay) {
    if ((this->*tryPlay)(info)) return;
    StartRoutine(AsyncLoad(info, audioEvent, [this, tryPlay](const ClipInfoPtr& loaded, AudioEvent) {
        (this->*tryPlay)(loaded);
    }));
}

bool SoundManager::TryPlaySoundImmediately(const ClipInfoPtr& info) {
    const auto clip = Cached(info);
    if (!clip) return false;
    // The result tells whether the clip was cached, not whether it was heard. Without a source it
    // is still true, as loading again would not help.
    if (auto* source = description_.oneShotSource.Get()) source->PlayOneShot(clip);
    return true;
}

// ---- music and ambience

void SoundManager::PlayMusic(AudioEvent audioEvent) {
    if (audioEvent == AudioEvent::Unknown || !description_.Config) return;
    PlayWhenLoaded(description_.Config->GetInfo(audioEvent), audioEvent, &SoundManager::TryPlayMusicImmediately);
}

void SoundManager::StartLooped(Engine::AudioSource& source, const std::shared_ptr<Engine::AudioClip>& clip) {
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
}

bool SoundManager::TryPlayMusicImmediately(const ClipInfoPtr& info) {
    auto* source = description_.musicSource.Get();
    // Checked before the cache, since a scene load drops the playing clip from it. If track A is
    // playing and the new scene also asks for A, the paths match and A plays on; looking in the
    // cache first would reload and restart it.
    if (source && _lastMusicInfo && _lastMusicInfo->AssetPath == info->AssetPath && source->IsPlaying()) return true;
    const auto clip = Cached(info);
    if (!clip) return false;
    if (source) {
        StartLooped(*source, clip);
        // Set only when a track really starts, so one that is still loading does not count as
        // playing.
        _lastMusicInfo = info;
    }
    return true;
}

void SoundManager::PlayAmbience(AudioEvent audioEvent) {
    if (audioEvent == AudioEvent::Unknown || !description_.Config) return;
    PlayWhenLoaded(description_.Config->GetInfo(audioEvent), audioEvent, &SoundManager::TryPlayAmbienceImmediately);
}

bool SoundManager::TryPlayAmbienceImmediately(const ClipInfoPtr& info) {
    const auto clip = Cached(info);
    if (!clip) return false;
    if (auto* source = description_.ambienceSource.Get()) StartLooped(*source, clip);
    return true;
}

// ---- keyed loops

Engine::AudioSource& SoundManager::AddSource(Engine::AudioMixerGroup* group, bool loop) {
    auto& source = Object().AddComponent<Engine::AudioSource>();
    source.SetOutputGroup(group);
    source.SetLoop(loop);
    return source;
}

void SoundManager::StartLoop(AudioEvent audioEvent, SoundKey loopKey) { Loop(audioEvent, loopKey); }

void SoundManager::StartLoop(AudioEvent audioEvent, SoundKey loopKey, Engine::GameObject& sourceTransform) {
    // Loop returns null when the key already has a loop, so no second routine starts for the same
    // source.
    if (auto* source = Loop(audioEvent, loopKey)) StartRoutine(SourcePosition(source, &sourceTransform));
}

Engine::AudioSource* SoundManager::Loop(AudioEvent audioEvent, SoundKey loopKey) {
    if (!loopKey) {
        Log::TraceError(LogTag::Audio, "SoundManager error. key is null");
        return nullptr;
    }
    // A key keeps its first loop: a request with another event is ignored until StopLoop or a
    // scene load releases the key.
    if (_loopAudioSources.contains(loopKey) || !description_.Config) return nullptr;
    const auto* oneShot = description_.oneShotSource.Get();
    Engine::AudioSource& source = AddSource(oneShot ? oneShot->OutputGroup() : nullptr, true);
    // Registered before the clip is there, so StopLoop can cancel a loop that is still loading.
    _loopAudioSources[loopKey] = &source;
    const auto info = description_.Config->GetInfo(audioEvent);
    if (!TryPlayLoop(info, source)) {
        StartRoutine(AsyncLoad(info, audioEvent, [this, ref = Engine::Ref<Engine::AudioSource>(&source)](
                                                     const ClipInfoPtr& loaded, AudioEvent) {
            auto* live = ref.Get();
            // The loop may have been stopped during the load. A source no longer in the map must
            // not start, even if its ref still resolves.
            const bool registered = std::ranges::any_of(_loopAudioSources, [live](const auto& entry) {
                return entry.second.Get() == live;
            });
            if (live && registered) TryPlayLoop(loaded, *live);
        }));
    }
    return &source;
}

bool SoundManager::TryPlayLoop(const ClipInfoPtr& info, Engine::AudioSource& source) {
    const auto clip = Cached(info);
    if (!clip) return false;
    source.SetClip(clip);
    source.Play();
    return true;
}

// Only a source that would be heard is switched by visibility: an enabled
// one that has gone quiet is left alone.
Engine::Routine SoundManager::SourcePosition(Engine::Ref<Engine::AudioSource> source,
                                             Engine::Ref<Engine::GameObject> sourceTransform) {
    // Runs once a frame until the source or the target is gone, so StopLoop need not end it. The
    // target decides whether the source is enabled; the source itself is not moved.
    for (;;) {
        auto* live = source.Get();
        auto* target = sourceTransform.Get();
        if (!live || !target) co_return;
        // A disabled source must pass this test too, or one switched off out of view would not
        // come back when its target returns.
        if (auto* camera = Engine::Camera::Main(); camera && (!live->Enabled() || live->IsPlaying())) {
            const Engine::Vec3 point = camera->WorldToScreenPoint(target->Position());
            live->SetEnabled(camera->PixelRect().Contains({point.x, point.y}));
        }
        co_await Engine::NextFrame{};
    }
}

void SoundManager::StopLoop(SoundKey loopKey) {
    const auto found = _loopAudioSources.find(loopKey);
    if (found == _loopAudioSources.end()) return;
    // The source is a component on the manager's own object, so the component alone is destroyed.
    if (auto* live = found->second.Get()) Engine::Destroy(*live);
    _loopAudioSources.erase(found);
}

// ---- keyed pool

Engine::AudioSource& SoundManager::AddPoolSource() {
    auto* settings = Settings();
    // The source is still made, but without a mixer group.
    if (!settings) Log::TraceWarning(LogTag::Audio, "Can't get AudioSettings to setup mixer!");
    return AddSource(settings ? settings->SoundMixerGroup : nullptr, false);
}

// Bundles are off in this build, so a clip needs no bundle name to be found.
void SoundManager::PlayInPool(AudioEvent audioEvent, SoundKey key, bool loop) {
    if (!description_.Config) return;
    const auto info = description_.Config->GetInfo(audioEvent);
    // Checked before booking, so an event without a usable path takes no source from the pool.
    if (info->AssetPath.empty() || (Configs::EnableBundles && info->BundleName.empty())) {
        Log::TraceErrorFormat(LogTag::Audio, "SoundManager: Path for sound is empty for event {0}!",
                              Utils::EnumToString(audioEvent));
        return;
    }
    // Booked first because the pool finds the source to play on by its key.
    _pool.Book(key);
    if (TryPlayImmediatelyInPool(info, key, loop)) return;
    // The source is silent during the load and would look free; this keeps another key from taking
    // it.
    _pool.Await(key, info);
    StartRoutine(AsyncLoad(info, audioEvent, [this, key, loop](const ClipInfoPtr& loaded, AudioEvent) {
        TryPlayImmediatelyInPool(loaded, key, loop);
    }));
}

bool SoundManager::TryPlayImmediatelyInPool(const ClipInfoPtr& info, SoundKey key, bool loop) {
    const auto clip = Cached(info);
    if (!clip) return false;
    // If the key was stopped or cleared during the load, the pool has no source for it and this
    // does nothing.
    _pool.Play(key, clip, loop);
    return true;
}

void SoundManager::StopInPool(SoundKey key) { _pool.Stop(key); }

}  // namespace Quenzal::Common
