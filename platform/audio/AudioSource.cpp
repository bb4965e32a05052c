#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/audio/AudioMixer.h"

namespace Engine {

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    playing_ = IsActiveAndEnabled() && clip_ && clip_->IsLoaded();
    paused_ = false;
    time_ = 0;
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!IsActiveAndEnabled() || !clip || !clip->IsLoaded()) return;
    oneShots_.push_back({clip, clip->Length(), volumeScale});
}

bool AudioSource::IsPlaying() const {
    return (playing_ && !paused_ && clip_ && clip_->IsLoaded()) || !oneShots_.empty();
}

float AudioSource::AudibleVolume() const {
    if (!IsPlaying()) return 0;
    const float gain = output_ && output_->mixer ? output_->mixer->Gain(*output_) : 1;
    return volume_ * gain;
}

void AudioSource::OnActivated() {
    ClonableComponent::OnActivated();
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
    ClonableComponent::OnDeactivated();
}

void AudioSource::OnUpdate() {
    ClonableComponent::OnUpdate();
    const double dt = Time::UnscaledDeltaTime();
    std::erase_if(oneShots_, [dt](OneShot& shot) { return (shot.left -= dt) <= 0 || !shot.clip->IsLoaded(); });
    if (!playing_ || paused_ || !clip_) return;
    time_ += dt;
    const double length = clip_->Length();
    if (loop_ && length > 0)
        time_ = std::fmod(time_, length);
    else if (time_ >= length)
        Stop();
}

}  // namespace Engine
