/*
 * Checks once, when the object begins, that its audio source is set up, and logs the first problem
 * found without changing anything.
 */
#include "presentation/sound/AudioChecker.h"

#include "core/logging/Log.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

namespace Quenzal::Utils {

void AudioChecker::OnBegin() {
    ClonableComponent::OnBegin();
    const auto* source = Object().GetComponent<Engine::AudioSource>();
    // The later tests need the source, and a missing group hides a missing clip until it is set.
    if (!source)
        Log::TraceError(LogTag::Audio, &Object(), "AudioChecker. Wrong description!");
    else if (!source->OutputGroup())
        Log::TraceError(LogTag::Audio, &Object(), "AudioChecker. Mixer wrong description!");
    else if (!source->Clip())
        Log::TraceError(LogTag::Audio, &Object(), "AudioChecker. Clip wrong description!");
}

}  // namespace Quenzal::Utils
