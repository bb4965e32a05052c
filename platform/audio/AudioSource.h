#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace Engine {

struct AudioMixerGroup;

// Plays a clip into a mixer group, on real (unscaled) time. Headless the
// source makes no sound but keeps time: a clip that does not loop stops
// playing when its length has passed. One-shots play over whatever the
// source plays, each to its own end. Disabling the source, or deactivating
// its object, stops it; enabling it plays its clip again when it plays on
// awake.
//
// What it plays is heard on the runtime's audio output, in its group (one
// voice for the clip, one per one-shot).
class AudioSource : public ClonableComponent<AudioSource> {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    AudioMixerGroup* OutputGroup() const { return output_; }
    void SetOutputGroup(AudioMixerGroup* group) { output_ = group; }

    // From the start of the clip; a source without a loaded clip stays silent.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    float Time() const { return static_cast<float>(time_); }
    int OneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }
    // What a listener would hear of the source now: its volume times its
    // group's gain, 0 when nothing plays.
    float AudibleVolume() const;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate() override;

private:
    // A voice on the audio output, or none (-1). A copy of a source has no
    // voices of its own yet, so it never stops the original's.
    struct Voice {
        int id = -1;
        Voice() = default;
        explicit Voice(int voice) : id(voice) {}
        Voice(const Voice&) {}
        Voice(Voice&&) = default;
        Voice& operator=(const Voice&) = delete;
        Voice& operator=(Voice&&) = default;
    };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double left;
        float volume;
        Voice voice;
    };

    int StartVoice(const AudioClip& clip, bool loop) const;
    static void StopVoice(Voice& voice);

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool playOnAwake_ = true;
    AudioMixerGroup* output_ = nullptr;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    Voice voice_;
    std::vector<OneShot> oneShots_;
};

}  // namespace Engine
