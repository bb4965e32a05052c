/*
 * Each late update copies two animator parameters onto the object: the integer picks the sprite
 * and the bool the scale.
 */
#include "map/CustomizationLook.h"

#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

void CustomizationLook::OnLateUpdate() {
    auto* anim = animator.Get();
    auto* sprite = picture.Get();
    if (!anim || !sprite) return;
    const int look = anim->GetInteger(variantKey);
    // With three looks, 0 to 2 index the list; -1 or 3 falls back to plainSprite.
    const bool known = look >= 0 && look < static_cast<int>(lookSprites.size());
    const std::string& name = known ? lookSprites[static_cast<std::size_t>(look)] : plainSprite;
    if (sprite->Sprite() != name) sprite->SetSprite(name);
    const float scale = anim->GetBool(previewKey) ? 1.1f : 1.0f;
    Object().SetLocalScale({scale, scale, 1});
}

}  // namespace Velmoran::Game::Map
