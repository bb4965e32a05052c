/*
 * Runs a start-up booster lesson in timed stages. TryActivate asks the tutorial state machine,
 * opens the booster and arms a delay; the delay raises the dark layer with the highlighted button
 * moved onto it, and the end of that fade brings in the arrow, the message and the tap hint.
 * Disable closes it with shrinking animations and a skip, while Abandon undoes it at once and
 * leaves it to begin again. Both act only while shown_ is set, so each activation is closed once.
 * Tween callbacks hold a Ref and look the component up again when they run.
 */
#include "windows/tutorials/SelectPowerUpsTutorial.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "state/boosters/BoostersController.h"
#include "state/locale/LocaleController.h"

namespace Velmoran::Game::Tutorial {

namespace Tweens = Engine::Tweens;

void SelectPowerUpsTutorial::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(tutorialMessage, messageText, arrow, tapToSkip, blackLayer, highlight);
}

bool SelectPowerUpsTutorial::TryActivate() {
    // Comes before the state machine is asked, so a refused lesson leaves the layer off as well.
    HideBlackLayer();
    if (!TryStartMapTutorial()) {
        readyToSkip_ = false;
        if (auto* image = arrow.Get()) image->Object().SetActive(false);
        HideMessage();
        return false;
    }
    shown_ = true;
    State::BoostersController::Instance()->TryOpenBooster(openBooster);
    if (auto* text = messageText.Get()) text->SetText(Quenzal::State::LocaleController::Instance()->Trans(messageNode));
    // A delay left from an earlier activation would otherwise raise the overlay a second time.
    Kill();
    Engine::Ref<SelectPowerUpsTutorial> self(this);
    delay_ = Tweens::Delay(SHOW_DELAY, [self] {
        if (auto* tutorial = self.Get()) tutorial->ShowOverlay();
    });
    return true;
}

// The layer goes off at once; its fade only carries its alpha down.
void SelectPowerUpsTutorial::HideBlackLayer() {
    auto* layer = blackLayer.Get();
    if (!layer) return;
    layer->Object().SetActive(false);
    if (fade_) fade_->Kill();
    fade_ = Tweens::Fade(*layer, 0, ANIMATION_TIME);
}

void SelectPowerUpsTutorial::ShowOverlay() {
    readyToSkip_ = true;
    auto* layer = blackLayer.Get();
    // With no layer there is no fade to wait for: the message shows at once and the button stays
    // in its row.
    if (!layer) {
        ShowMessage();
        return;
    }
    if (auto* rect = highlight.Get()) {
        Engine::GameObject& button = rect->Object();
        // Parent and place are read before the move, since local values and the sibling index mean
        // something only under the old parent.
        cachedParent_ = button.Parent();
        cachedPlace_ = {button.LocalPosition(), button.LocalScale(), button.LocalRotation(), button.SiblingIndex()};
        button.SetParent(&layer->Object(), true);
    }
    Engine::Color color = layer->GetColor();
    color.a = 0;
    layer->SetColor(color);
    layer->Object().SetActive(true);
    // The running fade-out is stopped first, or two tweens would drive the same alpha.
    if (fade_) fade_->Kill();
    Engine::Ref<SelectPowerUpsTutorial> self(this);
    fade_ = Tweens::Fade(*layer, BLACK_LAYER_ALPHA, ANIMATION_TIME);
    fade_->OnComplete([self] {
        if (auto* tutorial = self.Get()) tutorial->ShowMessage();
    });
}

void SelectPowerUpsTutorial::ShowMessage() {
    if (auto* image = arrow.Get(); image && showArrow) {
        image->Object().SetLocalScale({0, 0, 1});
        image->Object().SetActive(true);
        Tweens::Scale(image->Object(), 1, ANIMATION_TIME);
    }
    if (auto* message = tutorialMessage.Get()) {
        message->Object().SetActive(true);
        message->SetTrigger("open");
    }
    if (auto* skip = tapToSkip.Get()) skip->SetActive(true);
}

void SelectPowerUpsTutorial::HideMessage() {
    if (auto* message = tutorialMessage.Get()) message->Object().SetActive(false);
    if (auto* skip = tapToSkip.Get()) skip->SetActive(false);
}

void SelectPowerUpsTutorial::OnPointerClick(const Engine::PointerEventData&) {
    // Taps in the first SHOW_DELAY seconds are ignored, as the flag rises only with the overlay.
    if (!readyToSkip_) return;
    readyToSkip_ = false;
    Disable();
}

// A lesson that is not showing does nothing; one shown while the tutorials
// are switched off (finished as it began) still closes.
void SelectPowerUpsTutorial::Disable() {
    if (!shown_) return;
    shown_ = false;
    Kill();
    readyToSkip_ = false;
    // The button leaves the layer before the layer is switched off, because a child would vanish
    // with it.
    RestoreHighlight();
    HideBlackLayer();
    if (auto* image = arrow.Get()) ShrinkAndHide(image->Object(), false);
    if (auto* message = tutorialMessage.Get()) ShrinkAndHide(message->Object(), true);
    SkipTutorial();
}

void SelectPowerUpsTutorial::Abandon() {
    if (!shown_) return;
    shown_ = false;
    readyToSkip_ = false;
    Kill();
    // The fade is stopped before the alpha is written by hand, so it can't overwrite the zero.
    // HideBlackLayer isn't used here because it would start another tween.
    if (fade_) fade_->Kill();
    fade_ = nullptr;
    RestoreHighlight();
    if (auto* layer = blackLayer.Get()) {
        Engine::Color color = layer->GetColor();
        color.a = 0;
        layer->SetColor(color);
        layer->Object().SetActive(false);
    }
    if (auto* image = arrow.Get()) image->Object().SetActive(false);
    HideMessage();
    LeaveUnfinished();
}

// The button goes back to the place it had in its row, wherever the window's
// panel has moved meanwhile (a window hiding slides it away).
void SelectPowerUpsTutorial::RestoreHighlight() {
    auto* rect = highlight.Get();
    // An empty cachedParent_ means the button was not moved or is already back, so a repeated call
    // changes nothing.
    if (!rect || !cachedParent_) return;
    Engine::GameObject& button = rect->Object();
    button.SetParent(cachedParent_.Get(), false);
    button.SetLocalPosition(cachedPlace_.position);
    button.SetLocalScale(cachedPlace_.scale);
    button.SetLocalRotation(cachedPlace_.rotation);
    button.SetSiblingIndex(cachedPlace_.siblingIndex);
    cachedParent_ = nullptr;
}

// Objects go inactive only when the shrink completes, ANIMATION_TIME later. The tap hint isn't
// scaled itself; it goes off together with the message.
void SelectPowerUpsTutorial::ShrinkAndHide(Engine::GameObject& object, bool alsoTapToSkip) {
    Engine::Ref<Engine::GameObject> target(&object);
    Engine::Ref<Engine::GameObject> skip = alsoTapToSkip ? tapToSkip : Engine::Ref<Engine::GameObject>();
    Tweens::Scale(object, 0, ANIMATION_TIME)->OnComplete([target, skip] {
        if (auto* shrunk = target.Get()) shrunk->SetActive(false);
        if (auto* tap = skip.Get()) tap->SetActive(false);
    });
}

// Stops the pending delay only; the fade has its own handle, which callers stop where they need
// to.
void SelectPowerUpsTutorial::Kill() {
    if (delay_) delay_->Kill();
    delay_ = nullptr;
}

void SelectPowerUpsTutorial::OnRemoved() {
    Kill();
    if (fade_) fade_->Kill();
    TutorialImplementation::OnRemoved();
}

}  // namespace Velmoran::Game::Tutorial
