/*
 * Plays one main clip and a list of overlapping one-shots, each with a voice on the Runtime's
 * audio output. The source keeps its own time for them: OnUpdate advances the main clip, counts
 * the one-shots down and decides when each has ended, without asking the output. A voice of -1
 * stands for none, so the same logic runs when the output plays nothing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/audio/AudioMixer.h"

namespace Engine {

namespace {
AudioOutput& Output() { return Runtime::Current().GetAudioOutput(); }
}  // namespace

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

int AudioSource::StartVoice(const AudioClip& clip, bool loop) const {
    return Output().Play(clip.Path(), output_ ? std::string_view(output_->name) : std::string_view(), loop);
}

void AudioSource::StopVoice(Voice& voice) {
    // The id is cleared as it is used, so a second call cannot stop a voice number that has since
    // gone to another sound.
    if (voice.id >= 0) Output().Stop(std::exchange(voice.id, -1));
}

void AudioSource::Play() {
    // Playing again restarts the clip from 0, and without this the earlier voice would sound on
    // beside the new one.
    StopVoice(voice_);
    playing_ = IsActiveAndEnabled() && clip_ && clip_->IsLoaded();
    paused_ = false;
    time_ = 0;
    if (playing_) voice_.id = StartVoice(*clip_, loop_);
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    time_ = 0;
    StopVoice(voice_);
    for (OneShot& shot : oneShots_) StopVoice(shot.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (!playing_) return;
    paused_ = true;
    // Only the main clip pauses; one-shots run on and keep IsPlaying true until they end.
    if (voice_.id >= 0) Output().SetPaused(voice_.id, true);
}

void AudioSource::UnPause() {
    if (paused_ && voice_.id >= 0) Output().SetPaused(voice_.id, false);
    paused_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!IsActiveAndEnabled() || !clip || !clip->IsLoaded()) return;
    oneShots_.push_back({clip, clip->Length(), volumeScale, Voice(StartVoice(*clip, false))});
}

bool AudioSource::IsPlaying() const {
    return (playing_ && !paused_ && clip_ && clip_->IsLoaded()) || !oneShots_.empty();
}

float AudioSource::AudibleVolume() const {
    if (!IsPlaying()) return 0;
    // A source without a group, or whose group has no mixer, plays at its own volume.
    const float gain = output_ && output_->mixer ? output_->mixer->Gain(*output_) : 1;
    return volume_ * gain;
}

void AudioSource::OnActivated() {
    ClonableComponent::OnActivated();
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDeactivated() {
    // The position and the one-shots are lost here, so a later activation starts over rather than
    // resuming.
    Stop();
    ClonableComponent::OnDeactivated();
}

void AudioSource::OnUpdate() {
    ClonableComponent::OnUpdate();
    // Unscaled time, so sounds keep their length when game time is slowed or stopped.
    const double dt = Time::UnscaledDeltaTime();
    // A shot whose time is up has ended by itself; its voice may already
    // belong to another sound, so it is only stopped for an unloaded clip.
    std::erase_if(oneShots_, [dt](OneShot& shot) {
        if (!shot.clip->IsLoaded()) StopVoice(shot.voice);
        return (shot.left -= dt) <= 0 || !shot.clip->IsLoaded();
    });
    if (clip_ && !clip_->IsLoaded()) StopVoice(voice_);
    if (!playing_ || paused_ || !clip_) return;
    time_ += dt;
    const double length = clip_->Length();
    // A looping position wraps: 2.3 in a clip of length 2 becomes 0.3. A length of 0 cannot be
    // wrapped by fmod, so such a clip ends at once even when looping.
    if (loop_ && length > 0)
        time_ = std::fmod(time_, length);
    else if (time_ >= length) {
        voice_.id = -1;  // ended by itself, like a one-shot
        Stop();
    }
}

}  // namespace Engine
