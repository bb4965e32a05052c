/*
 * Shows a map button according to the spins FortuneWheelController reports. ChangeState turns the
 * controller's answer into curState_ and sets visibility, elements, shine and timer from it; it
 * runs at initialisation and on each FortuneWheelChange event. OnUpdate then refreshes only the
 * time, and only while a spin is on offer. A click asks the controller again instead of relying on
 * curState_.
 */
#include "map/WheelButton.h"

#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/fortunewheel/FortuneWheelController.h"
#include "windows/NoInternetConnectionWindow.h"
#include "windows/wheel/FortuneWheelWindow.h"
#include "windows/wheel/PremiumWheelWindow.h"

namespace Velmoran::Game::Rewards {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Events::EventManager;
using Velmoran::State::FortuneWheelController;

// A free spin wins over a paid one: with both on offer the result is FREE_SPIN. A missing
// controller gives DISABLED.
WheelButton::State WheelButton::GetState() {
    const auto* wheel = FortuneWheelController::Instance();
    if (wheel && wheel->HasFreeSpin()) return State::FREE_SPIN;
    if (wheel && wheel->HasPaidSpin()) return State::PAID_SPIN;
    return State::DISABLED;
}

void WheelButton::OnButtonInit() {
    // The first state is set directly, so the button is right before any change event arrives.
    ChangeState();
    fortuneWheelChange_ =
        EventManager::Subscribe<Tovask::Events::FortuneWheelChange>(this, &WheelButton::OnFortuneWheelChange);
}

void WheelButton::OnRemoved() {
    fortuneWheelChange_.Reset();
    MapRewardsButtonsImplementation::OnRemoved();
}

void WheelButton::OnFortuneWheelChange(const Tovask::Events::FortuneWheelChange&) { ChangeState(); }

void WheelButton::ChangeState() {
    curState_ = GetState();
    const bool visible = curState_ != State::DISABLED;
    ActiveButton(visible);
    if (!visible) {
        DisableReadyButtonAndTimer(false);
        SetShine(false);
        return;
    }
    SetActiveButtonElements(curState_ == State::PAID_SPIN);
    // The controller needs no null check here, since GetState gives a state other than DISABLED
    // only when the controller exists.
    SetShine(!FortuneWheelController::Instance()->WasOpenedByUser());
    UpdateTimerText();
}

void WheelButton::OnUpdate() {
    if (curState_ != State::DISABLED) UpdateTimerText();
}

void WheelButton::UpdateTimerText() {
    if (const auto* wheel = FortuneWheelController::Instance()) RefreshTimer(wheel->GetSpinAvailabilityTime());
}

void WheelButton::OnButtonClick() {
    auto* wheel = FortuneWheelController::Instance();
    if (!wheel) return;
    if (wheel->HasFreeSpin()) {
        wheel->SetOpenedByUser();
        WindowManager::ShowWindow<UI::FortuneWheelWindow>([](UI::FortuneWheelWindow& window) { window.Show(); });
    } else if (wheel->HasPaidSpin()) {
        // This check comes before SetOpenedByUser, so a tap that ends in the notice does not count
        // as opening the wheel, and ChangeState can still make the button shine.
        if (!FortuneWheelController::IsAvailableToPurchase()) {
            WindowManager::ShowWindow<UI::NoInternetConnectionWindow>(
                [](UI::NoInternetConnectionWindow& window) { window.Show(); });
            return;
        }
        wheel->SetOpenedByUser();
        WindowManager::ShowWindow<UI::PremiumWheelWindow>([](UI::PremiumWheelWindow& window) { window.Show(); });
    }
}

}  // namespace Velmoran::Game::Rewards
