/*
 * Shows one side of the dialogue and fades between portraits using two images. Set updates the
 * name, flip and size, then CrossFade tweens the colours; prevCharacter_ remembers the last sprite
 * and decides how the fade begins.
 */
#include "map/DialogueIcon.h"

#include "platform/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiTweens.h"

namespace Velmoran::Game::Map {

namespace {

Engine::Color WithAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void DialogueIcon::Set(const std::string& sprite, const std::string& nameTitle, bool mainSpeaker, bool flip) {
    if (auto* label = title.Get()) label->SetText(nameTitle);
    if (auto* image = icon.Get()) image->Object().SetLocalScale(flip ? FLIP_VECTOR : Engine::Vec3{1, 1, 1});
    Active(true);
    Engine::Tweens::Scale(Object(), mainSpeaker ? scaleOut : scaleIn, CROSS_FADE_DURATION);
    Engine::Ref<DialogueIcon> self(this);
    // The back image takes the new flip only after the fade, so the outgoing portrait keeps its
    // own direction until then.
    CrossFade(sprite, mainSpeaker, [self] {
        auto* me = self.Get();
        if (!me) return;
        auto* front = me->icon.Get();
        auto* back = me->crossFadeIcon.Get();
        if (front && back) back->Object().SetLocalScale(front->Object().LocalScale());
    });
    if (auto* bubble = dialogueBuble.Get()) bubble->SetActive(mainSpeaker);
}

void DialogueIcon::Active(bool active) {
    Object().SetActive(active);
    if (auto* plate = titleImage.Get()) plate->SetActive(active);
    // Forgotten so that the next portrait fades in from transparent.
    if (!active) prevCharacter_.clear();
}

void DialogueIcon::CrossFade(const std::string& sprite, bool mainSpeaker, std::function<void()> onComplete) {
    auto* front = icon.Get();
    if (!front) return;
    const Engine::Color target = mainSpeaker ? activeCharacterColor : innactiveCharacterColor;
    // Read before the colours change below, since the back image takes over this colour.
    const Engine::Color shown = front->GetColor();
    front->SetSprite(sprite);
    auto* back = crossFadeIcon.Get();
    // Nothing shown before: the new portrait fades in alone. A changed sprite also fades the old
    // one out on the back image; the same sprite only shifts its colour, as when a speaker becomes
    // the listener.
    if (prevCharacter_.empty()) {
        front->SetColor(WithAlpha(target, 0));
        if (back) back->SetColor(WithAlpha(back->GetColor(), 0));
    } else if (prevCharacter_ != sprite) {
        front->SetColor(WithAlpha(target, 0));
        if (back) {
            back->SetColor(shown);
            back->SetSprite(prevCharacter_);
            Engine::Tweens::ColorTo(*back, WithAlpha(shown, 0), CROSS_FADE_DURATION);
        }
    }
    auto tween = Engine::Tweens::ColorTo(*front, target, CROSS_FADE_DURATION);
    if (onComplete) tween->OnComplete(std::move(onComplete));
    prevCharacter_ = sprite;
}

}  // namespace Velmoran::Game::Map
