#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

// A sprite drawn over its rectangle, or a plain coloured rectangle without
// one. The override sprite, when set, is drawn in place of the sprite. The
// fill amount (0 to 1) is how much of it is drawn, for filled images. A
// picture that preserves its aspect keeps its own shape: it is drawn as large
// as fits in the rectangle, centred there, instead of stretched over it.
class Image : public ClonableComponent<Image, Graphic> {
public:
    Image() { SetKind(Kind::Image); }
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name) { DrawnChanges::Set(sprite_, std::move(name), IsActiveAndEnabled()); }
    const std::string& OverrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::string name) {
        DrawnChanges::Set(overrideSprite_, std::move(name), IsActiveAndEnabled());
    }
    // What is drawn: the override sprite, else the sprite.
    const std::string& ShownSprite() const { return overrideSprite_.empty() ? sprite_ : overrideSprite_; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to [0, 1]
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { DrawnChanges::Set(preserveAspect_, on, IsActiveAndEnabled()); }
    // Sizes the rectangle to the shown sprite's size in pixels; an unknown
    // sprite leaves it as it is (and is logged once).
    void SetNativeSize();
    bool Draws() const override { return true; }

private:
    std::string sprite_;
    std::string overrideSprite_;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace Engine
