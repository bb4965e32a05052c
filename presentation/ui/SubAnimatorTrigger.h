#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"

namespace Tovask::Helpers {

struct SubAnimatorEntry {
    Engine::Ref<Engine::Animator> animator;
    std::string triggerName;
};

// Fires triggers on other animators by entry number, for animation events.
class SubAnimatorTrigger : public Engine::ClonableComponent<SubAnimatorTrigger> {
public:
    std::vector<SubAnimatorEntry> subAnimatorEntries;

    void RemapAfterClone(const Engine::CloneMap& map) override {
        for (auto& entry : subAnimatorEntries) map.Remap(entry.animator);
    }
    // An id with no entry does nothing.
    void TriggerAnimatorEntry(int id) {
        if (id < 0 || id >= static_cast<int>(subAnimatorEntries.size())) return;
        if (auto* animator = subAnimatorEntries[id].animator.Get()) animator->SetTrigger(subAnimatorEntries[id].triggerName);
    }
};

}  // namespace Tovask::Helpers
