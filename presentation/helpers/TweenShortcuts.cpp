/*
 * Creates tweens for fades, number labels and typing effects, and sets alpha directly. Both
 * DOIntText overloads go through CountTween, which moves a shared float and passes its rounded
 * value to a writer; the two differ in where the start comes from and how the number is written.
 * The fades and the typing effect rely on the engine's own tweens. Objects passed by reference
 * must be live at the call, while list entries are checked one by one.
 */
#include "presentation/helpers/TweenShortcuts.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "core/utils/CompositeFormat.h"
#include "platform/Ref.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace Tovask::Helpers {

namespace {

// The whole text has to be an integer that fits: "120" gives 120, while "1,200", "+5", "12 " and
// an empty text give 0.
int ShownNumber(const Engine::Label& label) {
    const std::string& text = label.Text();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// An integer counted through a float tween, each whole step handed to `write`.
Engine::TweenHandle CountTween(Engine::Label& label, int from, int to, float duration,
                               std::function<void(Engine::Label&, int)> write) {
    // The tween outlives this call, so its lambdas keep the label by Ref and share ownership of
    // the running value.
    Engine::Ref<Engine::Label> target(&label);
    auto value = std::make_shared<float>(static_cast<float>(from));
    auto tween = Engine::Tweens::To<float>([value] { return *value; },
                                           [value, target, write](float v) {
                                               *value = v;
                                               // Halves round away from zero, so a count from 0 to
                                               // 3 shows 2 once the value reaches 1.5. Slow counts
                                               // write the same number repeatedly, and fast ones
                                               // can skip some.
                                               if (auto* l = target.Get()) write(*l, static_cast<int>(std::lround(v)));
                                           },
                                           static_cast<float>(to), duration);
    // A tween made from a getter and a setter knows no object, so the label is named as its
    // target.
    tween->SetTarget(label);
    return tween;
}

}  // namespace

Engine::TweenHandle TweenShortcuts::DOFade(Engine::SkeletonAnimation& skeletonAnimation, float endValue,
                                           float duration) {
    return Engine::Tweens::Fade(skeletonAnimation, endValue, duration);
}

Engine::SequenceHandle TweenShortcuts::DOFade(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& targets,
                                              float endValue, float duration) {
    auto sequence = Engine::Tweens::NewSequence();
    // Joined fades run side by side, so the sequence lasts `duration` however many there are; with
    // no live renderer it is empty, not null.
    for (const auto& target : targets)
        if (auto* renderer = target.Get()) sequence->Join(Engine::Tweens::Fade(*renderer, endValue, duration));
    return sequence;
}

Engine::TweenHandle TweenShortcuts::DOIntText(Engine::Label& label, int endValue, float duration) {
    // The start is read once, here, so a call during an earlier count begins at the number then on
    // show.
    return CountTween(label, ShownNumber(label), endValue, duration,
                      [](Engine::Label& l, int n) { l.SetText(std::to_string(n)); });
}

Engine::TweenHandle TweenShortcuts::DOIntText(Engine::Label& label, int startValue, int endValue, float duration,
                                              const std::string& format) {
    // The format is copied into the writer because the caller's string may be gone before the
    // tween ends.
    return CountTween(label, startValue, endValue, duration,
                      [format](Engine::Label& l, int n) { l.SetText(Quenzal::Utils::Format(format, n)); });
}

Engine::TweenHandle TweenShortcuts::DOMaxVisibleCharacters(Engine::Label& label, int startValue, int endValue,
                                                           float duration) {
    return Engine::Tweens::MaxVisibleCharacters(label, startValue, endValue, duration);
}

void TweenShortcuts::SetAlpha(Engine::Graphic& graphic, float value) { graphic.SetAlpha(value); }

void TweenShortcuts::SetAlpha(Engine::SpriteRenderer& spriteRenderer, float value) { spriteRenderer.SetAlpha(value); }

void TweenShortcuts::SetAlpha(const std::vector<Engine::Ref<Engine::SpriteRenderer>>& targets, float value) {
    for (const auto& target : targets)
        if (auto* renderer = target.Get()) SetAlpha(*renderer, value);
}

}  // namespace Tovask::Helpers
