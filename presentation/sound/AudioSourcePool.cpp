/*
 * Hands out audio sources by key and reuses idle ones. A caller books a source, then either plays
 * a clip on it or marks it as awaiting one; stopping breaks the link but keeps the source for the
 * next key. Two maps link key and source in both directions and change together.
 */
#include "presentation/sound/AudioSourcePool.h"

#include "platform/GameObject.h"

namespace Quenzal::Common {

Engine::AudioSource& AudioSourcePool::Book(SoundKey key) {
    if (const auto found = LinkAudioSources.find(key); found != LinkAudioSources.end()) return *found->second;
    Engine::AudioSource& source = GetFreeAudioSource();
    LinkAudioSources[key] = &source;
    KeysLinkAudioSources[&source] = key;
    return source;
}

void AudioSourcePool::Await(SoundKey key, ClipInfoPtr info) {
    if (const auto found = LinkAudioSources.find(key); found != LinkAudioSources.end())
        awaiting_[found->second] = std::move(info);
}

void AudioSourcePool::Play(SoundKey key, const std::shared_ptr<Engine::AudioClip>& clip, bool loop) {
    const auto found = LinkAudioSources.find(key);
    if (found == LinkAudioSources.end()) return;
    Engine::AudioSource& source = *found->second;
    awaiting_.erase(&source);
    source.SetClip(clip);
    source.SetLoop(loop);
    source.Play();
}

void AudioSourcePool::Stop(SoundKey key) {
    const auto found = LinkAudioSources.find(key);
    if (found == LinkAudioSources.end()) return;
    Engine::AudioSource& source = *found->second;
    source.Stop();
    // A loop flag left on would make IsFree reject the stopped source.
    source.SetLoop(false);
    Unlink(source);
}

void AudioSourcePool::Clear() {
    for (const auto& source : audioSourcePool)
        if (auto* live = source.Get()) Engine::Destroy(*live);
    audioSourcePool.clear();
    LinkAudioSources.clear();
    KeysLinkAudioSources.clear();
    awaiting_.clear();
}

Engine::AudioSource& AudioSourcePool::GetFreeAudioSource() {
    for (const auto& pooled : audioSourcePool) {
        Engine::AudioSource* source = pooled.Get();
        if (!source || !IsFree(*source)) continue;
        // The former key must lose its link before the source is handed on, or two keys would
        // control one source.
        Unlink(*source);
        return *source;
    }
    Engine::AudioSource& source = makeSource_();
    audioSourcePool.emplace_back(&source);
    return source;
}

bool AudioSourcePool::IsFree(Engine::AudioSource& source) {
    if (source.IsPlaying() || source.Loop()) return false;
    // A silent source is still taken while its clip may arrive. Once the load has failed,
    // arriving_ turns false and the source is free without an explicit cancel.
    const auto waiting = awaiting_.find(&source);
    return waiting == awaiting_.end() || !arriving_(waiting->second);
}

void AudioSourcePool::Unlink(Engine::AudioSource& source) {
    awaiting_.erase(&source);
    const auto found = KeysLinkAudioSources.find(&source);
    if (found == KeysLinkAudioSources.end()) return;
    // The key is read through found, so this erase has to come before the next one.
    LinkAudioSources.erase(found->second);
    KeysLinkAudioSources.erase(found);
}

}  // namespace Quenzal::Common
