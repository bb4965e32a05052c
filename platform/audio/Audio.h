#pragma once
#include <memory>
#include <string>

#include "platform/AsyncOperation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace Engine {

// An audio clip load that completes on a later frame.
class AudioClipRequest : public AsyncOperation {
public:
    std::shared_ptr<AudioClip> Result() const { return clip_; }

private:
    friend struct AudioClipLoader;
    void Finish(std::shared_ptr<AudioClip> clip) {
        clip_ = std::move(clip);
        Complete();
    }
    std::shared_ptr<AudioClip> clip_;
};

namespace Audio {

// The game's mixer: the groups "Music" and "Sound", whose volumes are the
// exposed parameters "MusicVolume" and "SoundVolume".
AudioMixer& Mixer();

// A clip by resource path: null (logged once per path) for one the content
// does not list.
std::shared_ptr<AudioClip> LoadClip(const std::string& path);
// Completes in the next frame's main-thread phase, never inside the call.
std::shared_ptr<AudioClipRequest> LoadClipAsync(const std::string& path);
// Frees one clip; loading it again brings it back.
void UnloadClip(AudioClip& clip);

}  // namespace Audio
}  // namespace Engine
