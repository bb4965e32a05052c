/*
 * Forwards the chest's reward calls to its RewardItem; with no item set, nothing is shown, doubled
 * or paid.
 */
#include "windows/rewards/ChestReward.h"

namespace Velmoran::Game::Rewards {

void ChestReward::SetReward(RewardType type, int count) {
    if (auto* item = rewardItem.Get()) item->Init(type, count, SOURCE);
}

void ChestReward::GetReward() {
    if (auto* item = rewardItem.Get()) item->GetReward(true);
}

void ChestReward::X2Reward() {
    if (auto* item = rewardItem.Get()) item->SetX2Value();
}

}  // namespace Velmoran::Game::Rewards
