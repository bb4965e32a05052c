/*
 * Supplies the loader the sound manager uses, which fetches clips from the application resources
 * and checks once a frame whether a load is done.
 */
#include "presentation/sound/ResourcesAudioContentLoader.h"

#include "platform/audio/Audio.h"

namespace Quenzal::Utils {

std::unique_ptr<AudioContentLoader> AudioContentLoader::CreateInstance() {
    return std::make_unique<ResourcesAudioContentLoader>();
}

Engine::Routine ResourcesAudioContentLoader::LoadClipRoutine(std::shared_ptr<ClipInfo> info, ClipCallback callback) {
    const auto request = Engine::Audio::LoadClipAsync(info->ResourcesPath);
    while (!request->IsDone()) co_await Engine::NextFrame{};
    // The result is passed on unchecked; the sound manager treats a null clip as not found.
    if (callback) callback(request->Result());
}

void ResourcesAudioContentLoader::UnloadClip(Engine::AudioClip& clip) { Engine::Audio::UnloadClip(clip); }

}  // namespace Quenzal::Utils
