#include "services/ads/RewardedAdResult.h"

#include "state/ads/AdController.h"

namespace Tovask::Tools::Ad {

void SettleRewardedAd(AdType type, AdManager::Result result, const std::function<void(bool finished)>& callback) {
    const bool finished = result == AdManager::Result::Finished;
    if (callback) callback(finished);
    if (!finished) return;
    if (auto* ads = Velmoran::State::AdController::Instance()) ads->SaveRewardTime(type);
}

}  // namespace Tovask::Tools::Ad
