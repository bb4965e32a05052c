/*
 * Ties the watch button to the cinema controller: readiness and remaining time are read from it on
 * each call, while a click asks for a video whose outcome comes back through OnResult. With no
 * controller the timer reads as not ready with zero time.
 */
#include "services/ads/RewardVideoWitchCinemaViews.h"

#include "state/witchcinema/WitchCinemaController.h"

namespace Velmoran::Game::Ad {

using State::WitchCinemaController;

bool RewardVideoWitchCinemaViews::IsTimerReady() const {
    const auto* cinema = WitchCinemaController::Instance();
    return cinema && cinema->TimerIsReady();
}

RewardVideoWitchCinemaViews::TimeDelta RewardVideoWitchCinemaViews::GetTimeDifference() const {
    const auto* cinema = WitchCinemaController::Instance();
    return cinema ? cinema->GetTimeDifference() : TimeDelta::Zero;
}

void RewardVideoWitchCinemaViews::OnBegin() {
    ClonableComponent::OnBegin();
    auto* view = View();
    auto* button = view ? view->MainButton() : nullptr;
    if (!button) return;
    // The callbacks hold a Ref and ask it again each time, since the component may be gone by the
    // click or the video's end.
    Engine::Ref<RewardVideoWitchCinemaViews> self(this);
    button->AddListener([self] {
        if (auto* cinema = self.Get()) cinema->ShowRewardAd([self](bool finished) {
            if (auto* owner = self.Get()) owner->OnResult(finished);
        });
    });
}

void RewardVideoWitchCinemaViews::OnResult(bool finished) {
    if (!finished) return;
    if (auto* cinema = WitchCinemaController::Instance()) cinema->OnAdWatched();
}

}  // namespace Velmoran::Game::Ad
