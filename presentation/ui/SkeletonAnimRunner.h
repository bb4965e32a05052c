#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/SkeletonAnimation.h"

namespace Tovask::Helpers {

// A set of animations to play on a skeleton, one after another.
struct SkeletonAnimCommand {
    Engine::Ref<Engine::SkeletonAnimation> skel;
    std::vector<std::string> animations;
    bool loopLast = false;  // the last animation loops
};

// Plays animation sets by key, for animation events.
class SkeletonAnimRunner : public Engine::ClonableComponent<SkeletonAnimRunner> {
public:
    static constexpr float kMixDuration = 0.35f;

    std::vector<SkeletonAnimCommand> animCommands;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    // The first animation replaces what track 0 plays, the others queue after
    // it; all cross-fade over kMixDuration. A key with no set is logged.
    void DoAnimSet(int key);
};

}  // namespace Tovask::Helpers
