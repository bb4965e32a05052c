/*
 * Fades a zone's sprites in from clear, either its own set or, through the static FadeIn, a list
 * the caller passes with its own duration.
 */
#include "map/ZonePatchesRevealer.h"

#include "platform/tween/SpriteTweens.h"

namespace Velmoran::Game::Map {

void ZonePatchesRevealer::FadeInPaches() { FadeIn(patchSprites, FADE_SECONDS); }

void ZonePatchesRevealer::FadeIn(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& sprites, float seconds) {
    for (const auto& ref : sprites) {
        auto* sprite = ref.Get();
        if (!sprite) continue;
        // The colour is read before the alpha is cleared; read afterwards, the tween's target
        // would itself be clear.
        const Engine::Color shown = sprite->GetColor();
        sprite->SetAlpha(0);
        Engine::Tweens::ColorTo(*sprite, shown, seconds);
    }
}

}  // namespace Velmoran::Game::Map
