#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/defs/economy/RewardPackItemInfo.h"
#include "windows/IconsConfig.h"
#include "windows/rewards/RewardIconsConfig.h"

namespace Velmoran::Game::UI {

// The daily task that giving up would leave unfinished: its goal the attempt
// would have completed, as full, and the task's reward.
class MissDailyTaskPanel : public Engine::ClonableComponent<MissDailyTaskPanel> {
public:
    // Set on the template.
    Engine::Ref<Engine::Image> dailyItemImage, rewardImage;
    Engine::Ref<Engine::Label> progress, count;
    // The goals' pictures by lower-case id, the rewards' by kind.
    std::shared_ptr<const IconsConfig> dailyItemIcons;
    std::shared_ptr<const RewardIconsConfig> rewardIcons;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // Shown when one of today's task goals, in the task's order, is reached
    // by what the attempt counted (`missItems`) and what is saved.
    bool TryShow(const std::map<std::string, int>& missItems);

private:
    void ShowItem(const std::string& goalId);
    void ShowReward(const State::RewardPackItemInfo& pack);
};

}  // namespace Velmoran::Game::UI
