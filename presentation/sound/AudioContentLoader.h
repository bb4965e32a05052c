#pragma once
#include <functional>
#include <memory>

#include "platform/Routine.h"
#include "platform/audio/AudioClip.h"
#include "presentation/sound/ClipInfo.h"

namespace Quenzal::Utils {

// Brings a catalogue clip into memory and frees it again.
class AudioContentLoader {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;
    using ClipCallback = std::function<void(Clip)>;

    virtual ~AudioContentLoader() = default;

    // The loader of this build: clips come from the application resources,
    // content bundles or not.
    static std::unique_ptr<AudioContentLoader> CreateInstance();

    // A routine that calls `callback` (when given) once, with the clip or null.
    virtual Engine::Routine LoadClipRoutine(std::shared_ptr<ClipInfo> info, ClipCallback callback) = 0;
    virtual void UnloadClip(Engine::AudioClip& clip) = 0;
};

}  // namespace Quenzal::Utils
