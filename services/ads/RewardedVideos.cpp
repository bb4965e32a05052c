#include "services/ads/RewardedVideos.h"

#include <utility>

#include "core/logging/Log.h"
#include "services/ads/AdManager.h"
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

}  // namespace Tovask::Tools::Ad
