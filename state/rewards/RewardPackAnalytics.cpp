/*
 * Walks a reward pack in order and hands each item's kind and count to the analytics, all with the
 * same source and purchase id.
 */
#include "state/rewards/RewardPackAnalytics.h"

#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"

namespace Velmoran::State {

void ReportRewardPack(const RewardPackItemInfo& pack, std::string_view source, std::string_view purchaseId) {
    IAnalytics* analytics = Outlet<IAnalytics>::Get();
    if (!analytics) return;
    for (const SingleRewardItemInfo& reward : pack.Rewards)
        analytics->RewardFlow(reward.RewardType, reward.Count, source, purchaseId);
}

}  // namespace Velmoran::State
