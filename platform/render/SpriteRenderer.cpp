#include "platform/render/SpriteRenderer.h"

#include "platform/GameObject.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/WorldTransform.h"

namespace Engine {

Vec2 SpriteRenderer::Size() const {
    if (size_) return *size_;
    const std::uint64_t generation = Sprites::Generation();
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
    return t.Bounds({-size.x / 2, -size.y / 2, size.x, size.y});
}

}  // namespace Engine
