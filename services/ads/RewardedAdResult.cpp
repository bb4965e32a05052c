#include "services/ads/RewardedAdResult.h"

#include <optional>

#include "state/GameState.h"
#include "state/ads/AdController.h"

namespace Tovask::Tools::Ad {

void SettleRewardedAd(AdType type, AdManager::Result result, const std::function<void(bool finished)>& callback) {
    const bool finished = result == AdManager::Result::Finished;
    // The reward and the placement's rest are one save: a kill between them
    // never leaves the reward paid and the placement ready again.
    std::optional<Quenzal::State::GameState::UnsaveGroup> batch;
    if (auto* state = Quenzal::State::GameState::Instance(); state && finished) batch.emplace(state->BeginUnsaveGroup());
    if (callback) callback(finished);
    if (!finished) return;
    if (auto* ads = Velmoran::State::AdController::Instance()) ads->SaveRewardTime(type);
}

}  // namespace Tovask::Tools::Ad
