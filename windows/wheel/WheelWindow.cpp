#include "windows/wheel/WheelWindow.h"

#include "platform/tween/Tween.h"
#include "platform/tween/UiTweens.h"
#include "state/fortunewheel/FortuneWheelController.h"
#include "state/time/TimeController.h"
#include "windows/BindClick.h"
#include "windows/CloneRefs.h"

namespace Velmoran::Game::UI {

namespace {

constexpr float kBeforeGiftSeconds = 2;
constexpr float kFadeDelaySeconds = 1;
constexpr float kFadeSeconds = 0.25f;
constexpr float kCloseDelaySeconds = 2;

}  // namespace

void WheelWindow::RemapAfterClone(const Engine::CloneMap& map) {
    RemapRefs(map, timer, spinBtn, stopBtn, closeBtn, spinner, mainContentCanvasGroup, mainTransform,
              rewardWndTemplate);
    map.Remap(items);
}

void WheelWindow::OnCreate() { controller_ = Object().GetComponent<WindowController>(); }

void WheelWindow::OnUpdate() {
    const auto* wheel = State::FortuneWheelController::Instance();
    if (auto* text = timer.Get(); text && wheel)
        text->SetText(Quenzal::State::TimeController::Instance()->ConvertTime(wheel->GetSpinAvailabilityTime()));
}

void WheelWindow::SetCanHideWindow(bool value) {
    if (auto* button = closeBtn.Get()) button->SetInteractable(value);
    if (auto* controller = Controller()) controller->BackgroundHide = value;
}

void WheelWindow::ShowWheel() {
    if (auto* controller = Controller()) controller->Show();
    SetCanHideWindow(true);
    ConfigureItems();
    if (auto* button = spinBtn.Get()) {
        button->Object().SetActive(true);
        button->RemoveAllListeners();
        BindClick(spinBtn, *this, &WheelWindow::OnSpinPressed);
    }
    if (auto* button = stopBtn.Get()) {
        button->Object().SetActive(false);
        button->RemoveAllListeners();
        BindClick(stopBtn, *this, &WheelWindow::OnStopPressed);
    }
    if (auto* wheel = spinner.Get()) {
        Engine::Ref<WheelWindow> self(this);
        wheel->Stopped = [self] {
            if (auto* window = self.Get()) window->OnStopped();
        };
    }
}

void WheelWindow::StartSpin(int sector) {
    sector_ = sector;
    SetCanHideWindow(false);
    if (auto* button = spinBtn.Get()) button->Object().SetActive(false);
    if (auto* button = stopBtn.Get()) {
        button->Object().SetActive(true);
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
    if (auto* content = mainContentCanvasGroup.Get())
        Engine::Tweens::Fade(*content, 0, kFadeSeconds)->SetDelay(kFadeDelaySeconds);
    const State::RewardPackItemInfo prize = Prize(sector_);
    GiftRewardWindow* original = GiftTemplate(prize);
    if (original == nullptr) co_return;
    auto copy = Engine::Instantiate(original->Object(), mainTransform.Get());
    Engine::Ref<GiftRewardWindow> gift = copy->GetComponent<GiftRewardWindow>();
    gift->ShowPaidGift(prize, PrizeSource());
    if (auto* button = gift->MainButton()) {
        Engine::Ref<WheelWindow> self(this);
        button->AddListener([self, gift] {
            if (auto* window = self.Get()) window->OnCollect(gift);
        });
    }
}

void WheelWindow::OnCollect(const Engine::Ref<GiftRewardWindow>& gift) {
    if (auto* panel = gift.Get(); panel && !panel->IsRewarded()) {
        panel->DisableGiftWindowAndGetRewards();
        StartRoutine(CloseRoutine());
    }
}

Engine::Routine WheelWindow::CloseRoutine() {
    co_await Engine::WaitForSeconds{kCloseDelaySeconds};
    if (auto* controller = Controller()) controller->Hide();
    AfterHide();
}

}  // namespace Velmoran::Game::UI
