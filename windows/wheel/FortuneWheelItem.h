#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/defs/economy/RewardPackItemInfo.h"
#include "state/defs/economy/SingleRewardItemInfo.h"
#include "windows/GoldPackIconsConfig.h"
#include "windows/rewards/RewardIconsConfig.h"

namespace Velmoran::Game::UI {

// One sector's view on a fortune wheel: its reward's icon and count, or the
// jackpot for a pack of several rewards.
class FortuneWheelItem : public Engine::ClonableComponent<FortuneWheelItem> {
public:
    using RewardType = Rewards::RewardType;

    // Set on the template; the gold icons may be absent.
    std::shared_ptr<const RewardIconsConfig> iconsConfig;
    std::shared_ptr<const GoldPackIconsConfig> goldIconsConfig;
    Engine::Ref<Engine::GameObject> jackpot;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Label> label;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Configure(const State::SingleRewardItemInfo& info) { Configure(info.RewardType, info.Count); }
    // A pack of one reward shows that reward, any other the jackpot.
    void Configure(const State::RewardPackItemInfo& info);
    // A kind without an icon hides it, logged; the count still shows.
    void Configure(RewardType rewardType, int count);
    void ConfigureJackpot();
    bool TryGetCustomGoldIcon(int goldCount, std::string& sprite) const;
    // Gold as its number, a single item as nothing, others in their kind's format.
    static std::string GetCountText(RewardType rewardType, int count);
};

}  // namespace Velmoran::Game::UI
