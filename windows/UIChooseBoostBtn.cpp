/*
 * Draws a booster's button and routes its presses. The setters store the flags and OnStateChanged
 * turns them into active or inactive objects, while SetBoostersCount only enables or disables the
 * graphics on them, so a part is seen only when both agree. That lets the two be called in either
 * order. A press reaches the Clicked listeners when the booster is available, raises the warning
 * when it is not, and does nothing while the choice is forced.
 */
#include "windows/UIChooseBoostBtn.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "state/locale/LocaleController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

namespace {

constexpr float kWarningRise = 120, kWarningSeconds = 1.5f, kWarningFadeSeconds = 0.5f;

template <class T>
void ShowObject(const Engine::Ref<T>& part, bool shown) {
    if (auto* p = part.Get()) p->Object().SetActive(shown);
}

void Draw(const Engine::Ref<Engine::Graphic>& part, bool drawn) {
    if (auto* p = part.Get()) p->SetEnabled(drawn);
}

// Without a locale controller the key itself is shown.
std::string Translate(const std::string& key) {
    auto* locale = Quenzal::State::LocaleController::Instance();
    return locale ? locale->Trans(key) : key;
}

}  // namespace

void UIChooseBoostBtn::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(_inactiveBkgr, _normalBkgr, _checkedBkgr, _boosterIcon, _countText, _timeText, _plus, _checkmark,
              _counterBg, _freePlate, _message);
}

void UIChooseBoostBtn::OnCreate() {
    BindClick(Object().GetComponent<Engine::Button>(), *this, &UIChooseBoostBtn::OnPointerClick);
    // The flags start as false and SetAvailable(false) returns early, so without this first pass a
    // button that stays unavailable would keep the template's look.
    OnStateChanged();
}

void UIChooseBoostBtn::SetAvailable(bool available) {
    if (available == isAvailable_) return;
    isAvailable_ = available;
    OnStateChanged();
}

void UIChooseBoostBtn::SetChecked(bool value, bool forced) {
    // Leaves before the flag is stored: after (true, false), a call with (true, true) does not
    // lock the button. The choice has to change for the lock to change.
    if (value == isChecked_) return;
    isForced_ = forced;
    isChecked_ = value;
    OnStateChanged();
}

void UIChooseBoostBtn::OnStateChanged() {
    ShowObject(_inactiveBkgr, !isAvailable_);
    ShowObject(_timeText, isAvailable_);
    // The placeholder art has no sizes of its own: the icon keeps its frame.
    if (auto* icon = _boosterIcon.Get()) icon->SetSprite(isAvailable_ ? _activeSprite : _disabledSprite);
    ShowObject(_normalBkgr, IsNormal());
    ShowObject(_countText, IsNormal());
    ShowObject(_plus, IsNormal());
    ShowObject(_checkedBkgr, IsChosen());
    ShowObject(_checkmark, IsChosen());
    // Also shown while unavailable. A choice made earlier is kept then, and its marks return once
    // the booster is available again.
    ShowObject(_counterBg, !IsChosen());
}

void UIChooseBoostBtn::SetBoostersCount(int count, bool unlimited, int minutes) {
    if (unlimited) {
        if (auto* text = _countText.Get()) text->SetEnabled(false);
        Draw(_plus, false);
        Draw(_checkmark, false);
        Draw(_counterBg, false);
        auto* locale = Quenzal::State::LocaleController::Instance();
        if (auto* time = _timeText.Get(); time && locale)
            time->SetText(locale->TransFormat("common/minutes_middle_format", minutes));
        if (auto* plate = _freePlate.Get()) plate->SetActive(true);
        return;
    }
    if (auto* text = _countText.Get()) {
        // A stock of 3 shows "3" without the plus; 0 or less shows the plus without a number.
        text->SetEnabled(count > 0);
        if (count > 0) text->SetText(std::to_string(count));
    }
    Draw(_plus, count <= 0);
    Draw(_counterBg, true);
    Draw(_checkmark, true);
    if (auto* plate = _freePlate.Get()) plate->SetActive(false);
}

void UIChooseBoostBtn::OnPointerClick() {
    if (isForced_) return;
    if (isAvailable_) {
        // Iterates over a copy, so a listener may add to or clear the list during the call without
        // breaking the loop.
        const auto listeners = Clicked;
        for (const auto& listener : listeners) listener(*this);
        return;
    }
    ShowWarning();
}

// The warning shows where it began, rises and fades; a second tap starts it again.
void UIChooseBoostBtn::ShowWarning() {
    Engine::Label* message = _message.Get();
    if (!message) return;
    Engine::GameObject& object = message->Object();
    // Stored once, because a later tap may find the label partway up.
    if (!warningStart_) warningStart_ = object.LocalPosition();
    // Stops the earlier rise and also the delayed hide, which has this object as its target. Left
    // running after a second tap at 1 second, that hide would remove the new warning half a second
    // later.
    Engine::Tweens::Kill(object);
    Engine::Tweens::Kill(*message);
    message->SetText(Translate(_warningTextKey));
    message->SetAlpha(1);
    object.SetLocalPosition(*warningStart_);
    object.SetActive(true);
    Engine::Tweens::LocalMoveY(object, warningStart_->y + kWarningRise, kWarningSeconds);
    // Waits 1 second and fades for 0.5, so fade, rise and hide all end at 1.5.
    Engine::Tweens::Fade(*message, 0, kWarningFadeSeconds)->SetDelay(kWarningSeconds - kWarningFadeSeconds);
    Engine::Tweens::Delay(kWarningSeconds, [shown = Engine::Ref<Engine::GameObject>(&object)] {
        if (auto* warning = shown.Get()) warning->SetActive(false);
    })->SetTarget(object);
}

}  // namespace Velmoran::Game::UI
