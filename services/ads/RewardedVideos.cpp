/*
 * Checks a placement's cooldown before passing a video request to AdManager, whose result then
 * goes through SettleRewardedAd to the caller and the saved cooldown. It also fits a button with
 * the cinema's view and watch component.
 */
#include "services/ads/RewardedVideos.h"

#include <utility>

#include "core/logging/Log.h"
#include "platform/GameObject.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardAdView.h"
#include "services/ads/RewardVideoWitchCinemaViews.h"
#include "services/ads/RewardedAdResult.h"
#include "state/ads/AdController.h"

namespace Tovask::Tools::Ad {

using Velmoran::State::AdController;

bool RewardedVideos::VideoIsReady() const {
    const AdController* ads = AdController::Instance();
    return ads && ads->VideoIsReady();
}

void RewardedVideos::ShowRewardedAd(AdType type, std::function<void(bool rewarded)> done) {
    const AdController* ads = AdController::Instance();
    // A missing controller is refused like a running cooldown: done hears false before this method
    // returns.
    if (!ads || !ads->TimerIsReady(type)) {
        Quenzal::Utils::Log::TraceWarningFormat(Quenzal::Utils::LogTag::Common,
                                                "Rewarded video '{0}' asked for while it cools down",
                                                AdManager::GetPlacementName(type));
        if (done) done(false);
        return;
    }
    AdManager::ShowRewardedAd(
        [type, done = std::move(done)](AdManager::Result result) { SettleRewardedAd(type, result, done); }, type);
}

void RewardedVideos::MakeWitchCinemaWatchButton(Engine::Button& button, Engine::Label* label) {
    Engine::GameObject& object = button.Object();
    // A repeated call stops here, so the button never gets a second view or click listener.
    if (object.GetComponent<Velmoran::Game::Ad::RewardVideoWitchCinemaViews>()) return;
    // The view first: the button finds it as it is made.
    auto& view = object.AddComponent<RewardAdView>();
    view.mainButton = &button;
    view.buttonText = label;
    // The type is set after AddComponent returns, so nothing run inside that call can rely on it.
    object.AddComponent<Velmoran::Game::Ad::RewardVideoWitchCinemaViews>().rewardAdType = AdType::WITCH_CINEMA;
}

}  // namespace Tovask::Tools::Ad
