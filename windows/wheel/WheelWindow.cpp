/*
 * Carries a wheel window from its opening to its hiding. ShowWheel binds the buttons, the subclass
 * answers the spin press and calls StartSpin, and the stop press sends the spinner to the stored
 * sector. Once the spinner has stopped, RewardRoutine spawns the gift, whose collect press starts
 * CloseRoutine. Two things live across these steps: the prize's hold, which passes to the gift,
 * and the kept spin time, which is released on the collect press or when no gift could be spawned.
 */
#include "windows/wheel/WheelWindow.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiTweens.h"
#include "state/fortunewheel/FortuneWheelController.h"
#include "state/time/TimeController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

// Counted from the wheel's stop, the gift comes at 2 s and the content has faded out at 2 + 1 +
// 0.25 = 3.25 s.
constexpr float kBeforeGiftSeconds = 2;
constexpr float kFadeDelaySeconds = 1;
constexpr float kFadeSeconds = 0.25f;
constexpr float kCloseDelaySeconds = 2;

}  // namespace

void WheelWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(timer, spinBtn, stopBtn, closeBtn, spinner, mainContentCanvasGroup, mainTransform,
              rewardWndTemplate);
    map.Remap(items);
}

void WheelWindow::OnCreate() { controller_ = Object().GetComponent<WindowController>(); }

void WheelWindow::OnUpdate() {
    const auto* wheel = State::FortuneWheelController::Instance();
    auto* text = timer.Get();
    if (!text || !wheel) return;
    // A kept time can run out before the prize is collected, so it is held at zero instead of
    // going negative.
    const auto left = spinTime_ ? std::max(spinTime_->NextTickDelta(), Quenzal::State::Common::TimeDelta{})
                                : wheel->GetSpinAvailabilityTime();
    text->SetText(Quenzal::State::TimeController::Instance()->ConvertTime(left));
}

// Has to run before the spin is used, while the controller still answers for that spin.
void WheelWindow::KeepSpinTime() {
    if (const auto* wheel = State::FortuneWheelController::Instance())
        spinTime_.emplace(wheel->GetSpinAvailabilityTime());
}

void WheelWindow::CollectPrize() { prize_ = std::make_shared<State::RewardHold>(State::RewardHold::Collect()); }

void WheelWindow::StopCollectingPrize() {
    if (prize_) prize_->StopCollecting();
}

void WheelWindow::SetCanHideWindow(bool value) {
    if (auto* button = closeBtn.Get()) button->SetInteractable(value);
    if (auto* controller = Controller()) controller->BackgroundHide = value;
}

void WheelWindow::ShowWheel() {
    if (auto* controller = Controller()) controller->Show();
    SetCanHideWindow(true);
    CheckSectors();
    ConfigureItems();
    if (auto* button = spinBtn.Get()) {
        button->Object().SetActive(true);
        // The window can be shown again; without this a press would run its handler once for each
        // show so far.
        button->RemoveAllListeners();
        BindClick(spinBtn, *this, &WheelWindow::OnSpinPressed);
    }
    if (auto* button = stopBtn.Get()) {
        button->Object().SetActive(false);
        button->RemoveAllListeners();
        BindClick(stopBtn, *this, &WheelWindow::OnStopPressed);
    }
    if (auto* wheel = spinner.Get()) {
        // The spinner keeps this callback, so it checks through a Ref that the window still
        // exists.
        Engine::Ref<WheelWindow> self(this);
        wheel->Stopped = [self] {
            if (auto* window = self.Get()) window->OnStopped();
        };
    }
}

// A prize rolled beyond the spinner's sectors could not be shown where the
// wheel stops, and a sector beyond the rewards has none to give.
void WheelWindow::CheckSectors() {
    const int defined = DefinedRewards();
    const int shown = spinner ? spinner->sectorsCount : defined;
    // 8 sectors with 10 rewards give 8, and 8 sectors with 6 rewards give 6. Without a spinner
    // both counts are the rewards', so nothing is logged.
    sectors_ = std::min(defined, shown);
    if (defined != shown)
        Log::TraceErrorFormat(LogTag::UI, "{0}: the spinner has {1} sectors for {2} rewards; spins land on the first {3}",
                              Object().Name(), shown, defined, sectors_);
}

void WheelWindow::StartSpin(int sector) {
    // The result is fixed before the wheel turns; the stop press decides when it stops, not where.
    sector_ = sector;
    SetCanHideWindow(false);
    if (auto* button = spinBtn.Get()) button->Object().SetActive(false);
    if (auto* button = stopBtn.Get()) {
        button->Object().SetActive(true);
        // Undoes the disabling by OnStopPressed in an earlier spin.
        button->SetInteractable(true);
    }
    if (auto* wheel = spinner.Get()) wheel->StartRotation();
}

void WheelWindow::OnStopPressed() {
    if (auto* button = stopBtn.Get()) button->SetInteractable(false);
    if (auto* wheel = spinner.Get()) wheel->StopRotation(sector_);
}

void WheelWindow::OnStopped() { StartRoutine(RewardRoutine()); }

GiftRewardWindow* WheelWindow::GiftTemplate(const State::RewardPackItemInfo&) const { return rewardWndTemplate.Get(); }

Engine::Routine WheelWindow::RewardRoutine() {
    if (auto* content = mainContentCanvasGroup.Get()) content->SetInteractable(false);
    co_await Engine::WaitForSeconds{kBeforeGiftSeconds};
    const State::RewardPackItemInfo prize = Prize(sector_);
    Engine::Ref<WheelWindow> self(this);
    gift_ = GiftRewardWindow::Spawn(GiftTemplate(prize), mainTransform.Get(), Object().Name(), [self] {
        if (auto* window = self.Get()) window->OnCollect();
    });
    if (!gift_) {
        // Paid already: the counters show it now, and the window goes.
        prize_.reset();
        spinTime_.reset();
        SetCanHideWindow(true);
        StartRoutine(CloseRoutine());
        co_return;
    }
    if (auto* content = mainContentCanvasGroup.Get())
        Engine::Tweens::Fade(*content, 0, kFadeSeconds)->SetDelay(kFadeDelaySeconds);
    // The hold moves into the gift, which owns it from here on; if nothing was collected, the gift
    // gets a default one.
    gift_->ShowPaidGift(prize, PrizeSource(), prize_ ? std::move(*prize_) : State::RewardHold{});
    prize_.reset();
}

void WheelWindow::OnCollect() {
    // Further presses are ignored, or each would start another CloseRoutine.
    if (auto* panel = gift_.Get(); panel && !panel->IsRewarded()) {
        panel->DisableGiftWindowAndGetRewards();
        spinTime_.reset();
        StartRoutine(CloseRoutine());
    }
}

Engine::Routine WheelWindow::CloseRoutine() {
    co_await Engine::WaitForSeconds{kCloseDelaySeconds};
    if (auto* controller = Controller()) controller->Hide();
    // Runs even without a controller, and after the hide, so that a subclass can open another
    // window here.
    AfterHide();
}

}  // namespace Velmoran::Game::UI
