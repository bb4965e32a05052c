/*
 * Works out a sprite's size and world bounds and reports colour changes to the drawn list. Size
 * prefers the size set for the renderer, then a cached catalogue size.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/GameObject.h"
#include "platform/render/DrawnChanges.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/WorldTransform.h"

namespace Engine {

void SpriteRenderer::SetColor(Color color) {
    if (color == color_) return;
    // Shown before and after, only its item changes; one that appears or disappears changes the list.
    const bool shown = color_.a > 0 && color.a > 0;
    color_ = color;
    if (!IsActiveAndEnabled()) return;
    if (shown)
        DrawnChanges::Recolour(*this);
    else
        DrawnChanges::Mark();
}

Vec2 SpriteRenderer::Size() const {
    if (size_) return *size_;
    const std::uint64_t generation = Sprites::Generation();
    // The cache starts at generation 0 and the catalogue at 1, which forces the first lookup. An
    // unknown sprite is cached too, as a zero size.
    if (sizedGeneration_ != generation || sizedSprite_ != sprite_) {
        const SpriteInfo* sprite = Sprites::Find(sprite_);
        spriteSize_ = sprite ? sprite->WorldSize() : Vec2{};
        sizedSprite_ = sprite_;
        sizedGeneration_ = generation;
    }
    return spriteSize_;
}

Rect SpriteRenderer::WorldBounds() const { return WorldBounds(WorldTransform::Of(Object())); }

Rect SpriteRenderer::WorldBounds(const WorldTransform& t) const {
    const Vec2 size = Size();
    // The rectangle is centred on the origin: size 4 by 2 starts at -2, -1.
    return t.Bounds({-size.x / 2, -size.y / 2, size.x, size.y});
}

}  // namespace Engine
