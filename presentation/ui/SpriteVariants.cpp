/*
 * Finds the renderer at creation and switches its sprite by index, remembering the last index
 * accepted.
 */
#include "presentation/ui/SpriteVariants.h"

#include "platform/GameObject.h"

namespace Tovask::Helpers {

void SpriteVariants::OnCreate() {
    ClonableComponent::OnCreate();
    renderer_ = Object().GetComponent<Engine::SpriteRenderer>();
}

bool SpriteVariants::TrySetViewVariant(int ind) {
    if (ind < 0 || ind >= ViewVariantsCount()) return false;
    // With no renderer the variant is still recorded and reported as set.
    if (auto* renderer = renderer_.Get()) renderer->SetSprite(_sprites[ind]);
    current_ = ind;
    return true;
}

}  // namespace Tovask::Helpers
