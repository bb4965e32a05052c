/*
 * Clamps the fill amount before storing it, and sizes the rectangle from the sprite being shown,
 * provided both sprite and rectangle are found.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
    DrawnChanges::Set(fillAmount_, std::clamp(amount, 0.0f, 1.0f), IsActiveAndEnabled());
}

void Image::SetNativeSize() {
    const SpriteInfo* sprite = Sprites::Find(ShownSprite());
    auto* rect = Rect();
    if (sprite && rect) rect->SetSizeDelta(sprite->pixelSize);
}

}  // namespace Engine
