#pragma once
#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

// Tweens of world visuals; each has the component it changes as its target.
namespace Engine::Tweens {

TweenHandle Fade(SpriteRenderer& sprite, float alpha, float duration);
TweenHandle ColorTo(SpriteRenderer& sprite, Color color, float duration);
TweenHandle Fade(SkeletonAnimation& skeleton, float alpha, float duration);

}  // namespace Engine::Tweens
