/*
 * Forwards the game's audio calls to the mixer and clip table of the current Runtime, which must
 * therefore exist.
 */
#include "platform/audio/Audio.h"

#include "platform/internal/RuntimeImpl.h"

namespace Engine {

struct AudioClipLoader {
    static void Finish(AudioClipRequest& request, std::shared_ptr<AudioClip> clip) { request.Finish(std::move(clip)); }
};

namespace Audio {
namespace {
Presentation& State() { return Runtime::Current().impl().presentation; }
}  // namespace

AudioMixer& Mixer() { return *State().mixer; }

std::shared_ptr<AudioClip> LoadClip(const std::string& path) { return State().audioClips.Load(path); }

std::shared_ptr<AudioClipRequest> LoadClipAsync(const std::string& path) {
    auto request = std::make_shared<AudioClipRequest>();
    // The posted task shares ownership of the request, so it completes even if the caller lets go
    // of it. An unlisted clip completes it too, with a null result.
    Runtime::Current().PostToMainThread(
        [request, path] { AudioClipLoader::Finish(*request, LoadClip(path)); });
    return request;
}

void UnloadClip(AudioClip& clip) { State().audioClips.Unload(clip); }

}  // namespace Audio
}  // namespace Engine
