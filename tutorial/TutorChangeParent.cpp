/*
 * Borrows an object from its parent for one step, finding the object afresh at each start.
 */
#include "tutorial/TutorChangeParent.h"

namespace Velmoran::Game::Tutorial {

void TutorChangeParent::OnStepStart() {
    targetObject_ = FindTargetObject();
    Engine::GameObject* target = targetObject_.Get();
    Engine::GameObject* parent = parent_.Get();
    if (!target || !parent) return;
    cashedParent_ = target->Parent();
    hasCachedParent_ = true;
    target->SetParent(parent, true);
}

void TutorChangeParent::OnStepComplete() {
    Engine::GameObject* target = targetObject_.Get();
    // The flag tells a target whose former parent was null, which is still put back, from one that
    // was never moved.
    if (hasCachedParent_ && target) target->SetParent(cashedParent_.Get(), true);
    hasCachedParent_ = false;
    cashedParent_ = nullptr;
}

}  // namespace Velmoran::Game::Tutorial
