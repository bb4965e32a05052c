#pragma once
#include <string_view>

#include "state/defs/economy/RewardPackItemInfo.h"

namespace Velmoran::State {

// Reports each reward of a granted pack to the analytics (Outlet<IAnalytics>;
// nothing without one) as one reward flow from `source`, with the purchase
// it came with ("" for none).
void ReportRewardPack(const RewardPackItemInfo& pack, std::string_view source, std::string_view purchaseId = "");

}  // namespace Velmoran::State
