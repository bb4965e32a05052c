/*
 * Draws one booster button and passes presses on to its BoosterButton, which is given this view to
 * steer. The constructor builds every part once; afterwards the look, the pulse and the warning
 * only switch, retext or tween those parts. The parts are held through Refs and checked before
 * use, so calls made after the scene objects are gone do nothing. Opening the shop goes out
 * through the callback given at construction.
 */
#include "match/view/BoosterButtonView.h"

#include "match/view/ViewUi.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "state/boosters/BoostersController.h"
#include "state/locale/LocaleController.h"

namespace Velmoran::Game::Match {

namespace {

constexpr Engine::Color kCount{0.30f, 0.20f, 0.12f, 1};
constexpr Engine::Color kWarning{1.00f, 0.95f, 0.80f, 1};
constexpr const char* kLockedWarningKey = "level/boosters/locked_warning";
// The warning rises for the whole 1.5 s and stays opaque for the first 1.0 s, the fade taking the
// last 0.5 s.
constexpr float kWarningRise = 120, kWarningDuration = 1.5f, kWarningFade = 0.5f;
constexpr float kRingsDuration = 1.2f;

// A press on the button is its tap.
class BoosterButtonPress final : public Engine::Component, public Engine::PointerDownHandler {
public:
    // A Ref, so a press that comes after the button is gone is dropped.
    Engine::Ref<BoosterButton> button;

    void OnPointerDown(const Engine::PointerEventData&) override {
        if (BoosterButton* pressed = button.Get()) pressed->Tap();
    }
};

}  // namespace

std::string BoosterButtonView::PictureSprite(State::BoosterName booster) {
    return "boosters/" + State::BoostersController::BoosterTypeConvert(booster);
}

BoosterButtonView::BoosterButtonView(Engine::GameObject& parent, State::BoosterName booster, Engine::Vec2 position,
                                     const ILevelMoves& level, OpenShop openShop)
    : booster_(booster), openShop_(std::move(openShop)) {
    const std::string name(Quenzal::Utils::EnumName(booster));
    auto& root = ViewUi::Rect(parent, "BoosterButton " + name, Size, position, {0.5f, 0});
    root.AddComponent<Engine::PointerTarget>();
    group_ = &root.AddComponent<Engine::CanvasGroup>();
    root_ = &root;
    rings_ = &ViewUi::Image(root, "Rings", "ui/booster_rings", {300, 300}, {}).Object();
    rings_->SetActive(false);
    picture_ = &ViewUi::Image(root, "Picture", PictureSprite(booster), {190, 190}, {});
    auto& counter = ViewUi::Rect(root, "Counter", {90, 90}, {75, -70});
    plate_ = &ViewUi::Image(counter, "CountPlate", "ui/booster_count_plate", {90, 90}, {});
    plus_ = &ViewUi::Image(counter, "PlusBadge", "ui/badge_plus", {90, 90}, {}).Object();
    count_ = &ViewUi::Label(counter, "Count", "", {90, 80}, {}, 56, kCount);
    counter_ = &counter;
    auto& freePlate = ViewUi::Image(root, "FreePlate", "ui/booster_free_plate", {170, 66}, {0, -95}).Object();
    ViewUi::LocalizedLabel(freePlate, "FreeText", "level/boosters/free", {160, 60}, {}, 44, kCount);
    freePlate_ = &freePlate;
    warningText_ = &ViewUi::Label(root, "LockedWarning", "", {700, 80}, {0, 190}, 48, kWarning);
    warning_ = &warningText_->Object();
    warning_->SetActive(false);

    auto& button = root.AddComponent<BoosterButton>();
    // Configured once the parts exist: the button is handed this view, and ShowLook skips any part
    // whose Ref is still empty.
    button.Configure(booster, *this, level);
    button_ = &button;
    root.AddComponent<BoosterButtonPress>().button = &button;
}

// Applies a whole look at once, so nothing of the previous one remains. With a number of 3 the
// label is enabled and reads "3"; without a number it is both disabled and emptied.
void BoosterButtonView::ShowLook(const BoosterButtonLook& look) {
    if (auto* picture = picture_.Get()) picture->SetSprite(look.unlockedPicture ? PictureSprite(booster_) : LockSprite);
    if (auto* counter = counter_.Get()) counter->SetActive(look.counter);
    if (auto* plate = plate_.Get()) plate->SetEnabled(look.plate);
    if (auto* plus = plus_.Get()) plus->SetActive(look.plus);
    if (auto* count = count_.Get()) {
        count->SetEnabled(look.number.has_value());
        count->SetText(look.number ? std::to_string(*look.number) : std::string());
    }
    if (auto* freePlate = freePlate_.Get()) freePlate->SetActive(look.freePlate);
}

// Works through the canvas group and leaves the root active: the button turns transparent and
// stops taking input, but its objects and components stay in place.
void BoosterButtonView::SetVisible(bool visible) {
    Engine::CanvasGroup* group = group_.Get();
    if (group == nullptr) return;
    group->SetAlpha(visible ? 1.0f : 0.0f);
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

// Grows, swells, holds, shrinks back and rests, 3.85 s a round, until stopped.
void BoosterButtonView::PlayHintPulse() {
    // A second call starts the pulse over; without this two endless sequences would scale the same
    // root.
    StopHintPulse();
    Engine::GameObject* root = root_.Get();
    if (root == nullptr) return;
    auto pulse = Engine::Tweens::NewSequence();
    pulse->SetTarget(*root);
    // Captures a copy of the Ref and not the view, and PlayRings is static, so a later round never
    // reaches into a destroyed view. The rings take 1.2 s and are gone before the button shrinks
    // at 0.35 + 0.5 + 0.65 = 1.5 s.
    pulse->AppendCallback([rings = rings_] { PlayRings(rings); });
    auto grow = Engine::Tweens::Scale(*root, 1.15f, 0.35f);
    grow->SetEase(Engine::Ease::InSine);
    pulse->Append(grow);
    auto swell = Engine::Tweens::Scale(*root, 1.25f, 0.5f);
    swell->SetEase(Engine::Ease::OutSine);
    pulse->Append(swell).AppendInterval(0.65f);
    auto back = Engine::Tweens::Scale(*root, 1.0f, 0.35f);
    back->SetEase(Engine::Ease::InSine);
    pulse->Append(back).AppendInterval(2.0f);
    pulse->SetLoops(Engine::Tween::kEndless);
    pulse_ = pulse;
}

void BoosterButtonView::PlayRings(const Engine::Ref<Engine::GameObject>& ringsObject) {
    Engine::GameObject* rings = ringsObject.Get();
    if (rings == nullptr) return;
    rings->SetActive(true);
    // Scale and alpha are set back each round, since the last one left the rings at 1.3 and fully
    // transparent.
    rings->SetLocalScale({0.8f, 0.8f, 1});
    auto* image = rings->GetComponent<Engine::Image>();
    image->SetAlpha(1);
    Engine::Tweens::Scale(*rings, 1.3f, kRingsDuration);
    Engine::Tweens::Fade(*image, 0, kRingsDuration);
}

void BoosterButtonView::StopHintPulse() {
    // The sequence goes first, so that its callback cannot show the rings again after they are
    // hidden below.
    if (pulse_) pulse_->Kill();
    pulse_.reset();
    if (auto* rings = rings_.Get()) {
        Engine::Tweens::Kill(*rings);
        rings->SetActive(false);
    }
    // A pulse killed midway leaves the root at some scale up to 1.25, so the size is restored by
    // hand.
    if (auto* root = root_.Get()) root->SetLocalScale({1, 1, 1});
}

void BoosterButtonView::OpenBuyWindow(State::BoosterName booster) {
    // Without a shop callback the request is dropped.
    if (openShop_) openShop_(booster);
}

// The warning shows where it began, rises and fades.
void BoosterButtonView::ShowLockedWarning() {
    Engine::GameObject* warning = warning_.Get();
    Engine::Label* text = warningText_.Get();
    if (warning == nullptr || text == nullptr) return;
    const auto* locale = Quenzal::State::LocaleController::Instance();
    // Without a locale controller the key itself is shown.
    text->SetText(locale ? locale->Trans(kLockedWarningKey) : kLockedWarningKey);
    // Ends an earlier warning's tweens, its delayed hiding included. Otherwise a second tap 1.0 s
    // after the first would see its warning hidden 0.5 s later, by the first one's delay.
    Engine::Tweens::Kill(*warning);
    Engine::Tweens::Kill(*text);
    warning->SetActive(true);
    warning->SetLocalPosition({0, 190, 0});
    text->SetAlpha(1);
    Engine::Ref<Engine::GameObject> shown(warning);
    Engine::Tweens::LocalMoveY(*warning, 190 + kWarningRise, kWarningDuration);
    Engine::Tweens::Fade(*text, 0, kWarningFade)->SetDelay(kWarningDuration - kWarningFade);
    // The delay is bound to the warning object at the end of this statement; that is what lets the
    // kill above find it on the next tap.
    Engine::Tweens::Delay(kWarningDuration, [shown] {
        if (auto* object = shown.Get()) object->SetActive(false);
    })->SetTarget(*warning);
}

}  // namespace Velmoran::Game::Match
