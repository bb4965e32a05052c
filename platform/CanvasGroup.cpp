/*
 * Applies a canvas group's alpha and decides whether the groups around an object allow it input.
 */
#include "platform/CanvasGroup.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) {
    DrawnChanges::Set(alpha_, std::clamp(alpha, 0.0f, 1.0f), IsActiveAndEnabled());
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    // Starts at the object itself; a single enabled, non-interactable group at any height refuses.
    for (const GameObject* o = &object; o; o = o->Parent())
        for (auto* group : o->GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->interactable_) return false;
    return true;
}

}  // namespace Engine
