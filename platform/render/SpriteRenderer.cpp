#include "platform/render/SpriteRenderer.h"

#include <array>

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
    const Vec2 half = Size() * 0.5f;
    const std::array<Vec3, 4> corners{t.TransformPoint({-half.x, -half.y, 0}), t.TransformPoint({-half.x, half.y, 0}),
                                      t.TransformPoint({half.x, half.y, 0}), t.TransformPoint({half.x, -half.y, 0})};
    return Rect::Bounding(corners);
}

}  // namespace Engine
