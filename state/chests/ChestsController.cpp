/*
 * Collects stars towards a chest and picks what the next chest holds. AddReceivedStars fills the
 * count and ApplyRecievedChest pays for one chest out of it; both end in Changed, which fires an
 * event and asks for a save. GetNextReward depends on the opened count that ApplyRecievedChest
 * raises, so the order of these two calls decides which chest is meant.
 */
#include "state/chests/ChestsController.h"

#include <climits>
#include <string>

#include "core/logging/Log.h"
#include "core/utils/Saturating.h"
#include "core/utils/RandUtils.h"
#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/migrations/StateMigrationHelpers.h"

namespace Velmoran::State {

void ChestsController::Load(pugi::xml_node node) {
    state_ = Chests::ChestState{}.Load(node);
    StateMigrationHelpers::TryMigrateChests(Owner().Version, state_.ReceivedChestsCount, state_.ReceivedStars,
                                            StarsReq());
}

void ChestsController::Save(pugi::xml_node elem) { state_.Save(elem); }

const State::ChestInfo& ChestsController::ChestInfo() { return DefsController::Instance()->Defs().ChestInfo; }

void ChestsController::AddReceivedStars(int value) {
    state_.ReceivedStars = Quenzal::Utils::AddToCount(state_.ReceivedStars, value);
    Changed();
}

bool ChestsController::ApplyRecievedChest() {
    if (!IsReadyToOpen()) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::State,
                                        "Star chest: " + std::to_string(state_.ReceivedStars) + " of " +
                                            std::to_string(StarsReq()) + " stars, the chest is not earned");
        return false;
    }
    // Subtracts the requirement instead of clearing, so surplus counts towards the next chest: 25
    // stars with 20 required leave 5.
    state_.ReceivedStars = Quenzal::Utils::AddToCount(state_.ReceivedStars, -std::int64_t{StarsReq()});
    state_.ReceivedChestsCount = Quenzal::Utils::AddToCount(state_.ReceivedChestsCount, 1);
    Changed();
    return true;
}

SingleRewardItemInfo ChestsController::GetNextReward() const {
    const SingleRewardItemInfo* forced = nullptr;
    // No fixed reward can name a chest past INT_MAX.
    const bool numbered = state_.ReceivedChestsCount < INT_MAX;
    // Rewards are numbered from 1, so after 4 opened chests index 5 is sought. Testing numbered
    // first also keeps the + 1 from overflowing.
    if (numbered && TryFindForcedReward(state_.ReceivedChestsCount + 1, forced)) return *forced;
    // Drawn anew on each call, so a caller that shows the reward and then grants it must keep the
    // result.
    return GetRandomReward();
}

bool ChestsController::TryFindForcedReward(int rewardIndex, const SingleRewardItemInfo*& reward) {
    reward = nullptr;
    for (const SingleRewardItemInfo& candidate : ChestInfo().ForcedRewards) {
        if (candidate.Index == rewardIndex) {
            // Points into the definitions' own list, which ChestInfo returns by reference; with a
            // copy it would dangle. The first match wins.
            reward = &candidate;
            return true;
        }
    }
    return false;
}

SingleRewardItemInfo ChestsController::GetRandomReward() {
    const auto& rewards = ChestInfo().RandomRewards;
    if (rewards.empty()) return SingleRewardItemInfo::Default();
    return Quenzal::Utils::RandUtils::GetRandomItem(rewards);
}

void ChestsController::Changed() {
    Quenzal::Events::EventManager::Fire(Tovask::Events::StarsChest_CountChange{});
    Owner().Save();
}

}  // namespace Velmoran::State
