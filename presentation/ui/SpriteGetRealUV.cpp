/*
 * Looks up the renderer's current sprite in the catalogue and passes its rectangle to the
 * material, once when the component begins.
 */
#include "presentation/ui/SpriteGetRealUV.h"

#include "platform/render/SpriteCatalog.h"

namespace Tovask::Helpers {

void SpriteGetRealUV::OnBegin() {
    ClonableComponent::OnBegin();
    UpdateUV();
}

// Call it again after changing the sprite, or the material keeps the old rectangle.
void SpriteGetRealUV::UpdateUV() {
    auto* renderer = spriteRenderer.Get();
    const Engine::SpriteInfo* sprite = renderer ? Engine::Sprites::Find(renderer->Sprite()) : nullptr;
    if (!sprite) return;
    const Engine::Rect rect = sprite->TextureRect();
    renderer->MaterialInstance().SetVector(kSpriteRectProperty, {rect.x, rect.y, rect.width, rect.height});
}

}  // namespace Tovask::Helpers
