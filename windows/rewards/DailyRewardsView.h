#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "windows/rewards/DailyBonus.h"

namespace Velmoran::Game::Rewards {

// The daily-bonus window's seven day cells, DAY1 first.
class DailyRewardsView : public Engine::ClonableComponent<DailyRewardsView> {
public:
    std::vector<Engine::Ref<DailyBonus>> dailyBonus;

    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(dailyBonus); }
};

}  // namespace Velmoran::Game::Rewards
