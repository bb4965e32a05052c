/*
 * Wraps one RewardItem so that a chest's reward can be set, then optionally doubled, then paid;
 * the order matters because paying uses the count held then.
 */
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "windows/rewards/RewardItem.h"

namespace Velmoran::Game::Rewards {

// The one reward of an opened star chest.
class ChestReward : public Engine::ClonableComponent<ChestReward> {
public:
    static constexpr const char* SOURCE = "star_chest";

    Engine::Ref<RewardItem> rewardItem;

    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(rewardItem); }

    void SetReward(RewardType type, int count);
    void GetReward();
    void X2Reward();
};

}  // namespace Velmoran::Game::Rewards
