/*
 * Forwards each call to the ad manager's static functions and holds no state, so every instance
 * reports the same.
 */
#include "services/ads/AdService.h"

#include "services/ads/AdManager.h"

namespace Tovask::Tools::Ad {

void AdService::Init() { AdManager::Init(); }
bool AdService::IsRewardedVideoAvailable() const { return AdManager::IsRewardedVideoAvailable(); }
int AdService::OfferwallTotalCredits() const { return AdManager::OfferwallTotalCredits(); }

}  // namespace Tovask::Tools::Ad
