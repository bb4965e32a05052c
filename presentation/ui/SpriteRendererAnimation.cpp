/*
 * Gives the frame animation a sprite renderer to draw on, and copies a canvas group's alpha to it.
 */
#include "presentation/ui/SpriteRendererAnimation.h"

#include "platform/GameObject.h"

namespace Tovask::Helpers {

// Looks the renderer up on first use and tries again as long as none has been found.
Engine::SpriteRenderer* SpriteRendererAnimation::Renderer() {
    if (!renderer_) renderer_ = Object().GetComponent<Engine::SpriteRenderer>();
    return renderer_.Get();
}

void SpriteRendererAnimation::SetSprite(const std::string& sprite) {
    if (auto* renderer = Renderer()) renderer->SetSprite(sprite);
}

void SpriteRendererAnimation::OnUpdate() {
    ClonableComponent::OnUpdate();
    auto* group = canvasGroup.Get();
    auto* renderer = group ? Renderer() : nullptr;
    if (renderer) renderer->SetAlpha(group->Alpha());
}

}  // namespace Tovask::Helpers
