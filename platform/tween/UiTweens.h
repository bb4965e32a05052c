#pragma once
#include <string>

#include "platform/CanvasGroup.h"
#include "platform/render/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

// Tweens of UI values; each has the component it changes as its target.
namespace Engine::Tweens {

TweenHandle Fade(CanvasGroup& group, float alpha, float duration);
TweenHandle Fade(Graphic& graphic, float alpha, float duration);
TweenHandle ColorTo(Graphic& graphic, Color color, float duration);
TweenHandle Fill(Image& image, float amount, float duration);
// A typing effect: the visible characters counted from `from` to `to`.
TweenHandle MaxVisibleCharacters(Label& label, int from, int to, float duration);
TweenHandle AnchoredMove(RectTransform& rect, Vec2 end, float duration);
// A number of the graphic's own material instance ("_Fill" ...).
TweenHandle MaterialFloat(Graphic& graphic, const std::string& property, float end, float duration);

}  // namespace Engine::Tweens
