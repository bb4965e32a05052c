#pragma once
#include "platform/Component.h"

namespace Engine {

class GameObject;

// Shared look and input switches of an object's UI subtree: its alpha
// multiplies the alpha of everything drawn below it; a group that is not
// interactable disables the controls below it; one that does not block
// raycasts lets pointer hits pass through to what lies behind.
class CanvasGroup : public ClonableComponent<CanvasGroup> {
public:
    CanvasGroup() { SetKind(Kind::CanvasGroup); }
    float Alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // Whether every enabled group on the object and above it lets its
    // controls take input.
    static bool AllowsInteraction(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace Engine
