/*
 * Turns a key into a run of animations on track 0 of that set's skeleton. The key is an index into
 * animCommands, and each call starts its set from the first animation.
 */
#include "presentation/ui/SkeletonAnimRunner.h"

#include "core/logging/LogHelpers.h"
#include "core/utils/CompositeFormat.h"
#include "platform/Debug.h"

namespace Tovask::Helpers {

void SkeletonAnimRunner::RemapAfterClone(const Engine::CloneMap& map) {
    // The references sit inside the commands, so they are remapped one by one.
    for (auto& command : animCommands) map.Remap(command.skel);
}

void SkeletonAnimRunner::DoAnimSet(int key) {
    if (key < 0 || key >= static_cast<int>(animCommands.size())) {
        Engine::Debug::LogError(Quenzal::Utils::Format("SkeletonAnimRunner: no animation set {0}, obj:{1}", key,
                                                       LogHelpers::GetFullHierarchyPath(&Object())));
        return;
    }
    const SkeletonAnimCommand& command = animCommands[key];
    auto* skel = command.skel.Get();
    // Unlike a bad key, an empty skeleton reference is passed over without a log entry.
    if (!skel) return;
    skel->SetDefaultMix(kMixDuration);
    for (size_t i = 0; i < command.animations.size(); ++i) {
        // With three animations and loopLast set, only i == 2 loops; a looping earlier one would
        // hold up the queue.
        const bool loop = command.loopLast && i + 1 == command.animations.size();
        auto entry = i == 0 ? skel->SetAnimation(0, command.animations[i], loop)
                            : skel->AddAnimation(0, command.animations[i], loop, 0);
        entry->mixDuration = kMixDuration;
    }
}

}  // namespace Tovask::Helpers
