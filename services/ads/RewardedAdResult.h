#pragma once
#include <functional>

#include "services/ads/AdManager.h"

namespace Tovask::Tools::Ad {

// What every watch-a-video path does with a video's outcome: the caller
// hears whether it finished; a finished one then starts the placement's
// cooldown (saved).
void SettleRewardedAd(AdType type, AdManager::Result result, const std::function<void(bool finished)>& callback);

}  // namespace Tovask::Tools::Ad
