#pragma once
#include <string>

#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Tovask::Helpers {

// Tweens of values the tweening library does not offer directly, and alpha
// setters. The text tweens stop writing once their label is gone.
class TweenShortcuts {
public:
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
};

}  // namespace Tovask::Helpers
