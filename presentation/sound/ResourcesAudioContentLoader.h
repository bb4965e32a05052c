#pragma once
#include "presentation/sound/AudioContentLoader.h"

namespace Quenzal::Utils {

// Clips from the application resources, by their resources path.
class ResourcesAudioContentLoader final : public AudioContentLoader {
public:
    Engine::Routine LoadClipRoutine(std::shared_ptr<ClipInfo> info, ClipCallback callback) override;
    void UnloadClip(Engine::AudioClip& clip) override;
};

}  // namespace Quenzal::Utils
