#pragma once
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Tovask::Helpers {

// Tweens of values the tweening library does not offer directly, and alpha
// setters. The text tweens stop writing once their label is gone.
class TweenShortcuts {
public:
    // The skeleton's colour alpha, from where it is now; its target is the skeleton.
    static Engine::TweenHandle DOFade(Engine::SkeletonAnimation& skeletonAnimation, float endValue, float duration);
    // One sprite fade per renderer, all joined in one sequence; absent ones are skipped.
    static Engine::SequenceHandle DOFade(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& targets,
                                         float endValue, float duration);
    // From the number the label shows (0 when it shows none) to `endValue`.
    static Engine::TweenHandle DOIntText(Engine::Label& label, int endValue, float duration);
    // Each step writes `format` with the number as argument 0.
    static Engine::TweenHandle DOIntText(Engine::Label& label, int startValue, int endValue, float duration,
                                         const std::string& format);
    // A typing effect over the label's visible characters.
    static Engine::TweenHandle DOMaxVisibleCharacters(Engine::Label& label, int startValue, int endValue,
                                                      float duration);
    // Only the alpha of the colour changes.
    static void SetAlpha(Engine::Graphic& graphic, float value);
    static void SetAlpha(Engine::SpriteRenderer& spriteRenderer, float value);
    static void SetAlpha(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& targets, float value);
};

}  // namespace Tovask::Helpers
