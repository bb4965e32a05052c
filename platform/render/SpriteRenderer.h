#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Vector.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

// A sprite drawn in the world, centred on its object, in its colour. Its
// drawn size is the sprite's own world size (pixels over pixels per unit),
// or the size set for it (a sliced or tiled sprite), times the object's scale.
class SpriteRenderer : public ClonableComponent<SpriteRenderer, Renderer> {
public:
    SpriteRenderer() { SetKind(Kind::SpriteRenderer); }
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name) { DrawnChanges::Set(sprite_, std::move(name), IsActiveAndEnabled()); }
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor({color_.r, color_.g, color_.b, alpha}); }
    // The size before the object's scale; the sprite's own unless set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { DrawnChanges::Set(size_, size, IsActiveAndEnabled()); }
    // The drawn rectangle's bounds in the world (with its object's world transform).
    Rect WorldBounds() const;
    Rect WorldBounds(const struct WorldTransform& transform) const;

private:
    std::string sprite_;
    Color color_ = Color::White();
    std::optional<Vec2> size_;
    // The catalogue's size of the sprite, looked up again when the name or the catalogue changes.
    mutable Vec2 spriteSize_{};
    mutable std::string sizedSprite_;
    mutable std::uint64_t sizedGeneration_ = 0;
};

}  // namespace Engine
