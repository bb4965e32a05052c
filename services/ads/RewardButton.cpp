/*
 * Polls the ad controller every frame to choose the view's look, and passes a video's outcome on
 * to the caller, the tip or the done handlers. The change from not watchable to watchable is
 * detected with timerFlag_, so the handlers are not called on each frame.
 */
#include "services/ads/RewardButton.h"

#include "platform/GameObject.h"
#include "services/ads/RewardedAdResult.h"
#include "state/ads/AdController.h"

namespace Tovask::Tools::Ad {

using Velmoran::State::AdController;

bool RewardButton::IsTimerReady() const {
    const AdController* ads = AdController::Instance();
    return ads && ads->TimerIsReady(RewardAdType());
}

RewardButton::TimeDelta RewardButton::GetTimeDifference() const {
    const AdController* ads = AdController::Instance();
    return ads ? ads->GetTimeDifference(RewardAdType()) : TimeDelta::Zero;
}

bool RewardButton::VideoIsReady() const {
    const AdController* ads = AdController::Instance();
    return ads && ads->VideoIsReady();
}

void RewardButton::ShowRewardAd(std::function<void(bool finished)> callback) {
    // The outcome may come after the button is gone, so the callback holds a Ref and checks it.
    Engine::Ref<RewardButton> self(this);
    const AdType type = RewardAdType();
    AdManager::ShowRewardedAd(
        [self, type, callback = std::move(callback)](AdManager::Result result) {
            // Settled before that check, so the caller's callback is passed on even without the
            // button.
            SettleRewardedAd(type, result, callback);
            auto* button = self.Get();
            if (!button) return;
            if (result != AdManager::Result::Finished) {
                if (auto* view = button->View()) view->ShowTipMessage(result);
                return;
            }
            // Copied, so a handler may add others while the loop runs.
            const auto done = button->onDone_;
            for (const auto& [token, handler] : done) handler();
        },
        type);
}

void RewardButton::RemoveOnChangeState(int token) {
    std::erase_if(onChangeState_, [token](const auto& entry) { return entry.first == token; });
}

void RewardButton::OnCreate() {
    ClonableComponent::OnCreate();
    view_ = Object().GetComponent<RewardAdView>();
}

void RewardButton::OnBegin() {
    ClonableComponent::OnBegin();
    // Handlers hear false only from here. timerFlag_ is untouched, so the first update with a
    // watchable video tells them true again.
    ChangeState(VideoIsReady() && IsTimerReady());
    if (AdController* ads = AdController::Instance()) ads->CheckAndFireRewardedAdAvailability(RewardAdType());
}

void RewardButton::OnUpdate() {
    RewardAdView* view = View();
    if (!VideoIsReady()) {
        if (view) view->SetLoadingAnimation();
        // Losing the video re-arms the flag: when one returns with the timer ready, the button is
        // activated and the handlers are told again.
        timerFlag_ = false;
        return;
    }
    if (IsTimerReady()) {
        if (timerFlag_) return;
        if (view) view->ActivateButton();
        timerFlag_ = true;
        ChangeState(true);
        return;
    }
    if (AdController* ads = AdController::Instance()) ads->UpdateTimer(RewardAdType());
    if (view) view->ActivateTimer(GetTimeDifference().Pretty());
    timerFlag_ = false;
}

void RewardButton::ChangeState(bool canWatch) {
    const auto handlers = onChangeState_;
    for (const auto& [token, handler] : handlers) handler(canWatch);
}

}  // namespace Tovask::Tools::Ad
