/*
 * Wraps a component's alpha or colour accessors in a property tween. The lambdas hold a plain
 * pointer, so the component is also passed as the target, which lets Tween::Advance kill the tween
 * instead of stepping it once the component is destroyed.
 */
#include "platform/tween/SpriteTweens.h"

#include "platform/tween/Tweens.h"

namespace Engine::Tweens {
TweenHandle Fade(SpriteRenderer& sprite, float alpha, float duration) {
    SpriteRenderer* s = &sprite;
    return Property<float>(sprite, [s] { return s->Alpha(); }, [s](float a) { s->SetAlpha(a); }, alpha, duration);
}

TweenHandle ColorTo(SpriteRenderer& sprite, Color color, float duration) {
    SpriteRenderer* s = &sprite;
    return Property<Color>(sprite, [s] { return s->GetColor(); }, [s](Color c) { s->SetColor(c); }, color, duration);
}

TweenHandle Fade(SkeletonAnimation& skeleton, float alpha, float duration) {
    SkeletonAnimation* s = &skeleton;
    return Property<float>(skeleton, [s] { return s->Alpha(); }, [s](float a) { s->SetAlpha(a); }, alpha, duration);
}

}  // namespace Engine::Tweens
