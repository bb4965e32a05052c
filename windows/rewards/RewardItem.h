#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "state/defs/economy/RewardType.h"
#include "windows/flying/FlyingIcon.h"
#include "windows/rewards/RewardIconsConfig.h"
#include "windows/widgets/VisualIncText.h"

namespace Velmoran::Game::Rewards {

// One reward on a window: its kind's picture and its count. Granting it
// pays it through the reward controller and reports it; its flight to the
// counter that shows it is only the picture of that.
class RewardItem : public Engine::ClonableComponent<RewardItem> {
public:
    static constexpr int GOLD_COINS = 10;

    int rewardValue = 0;
    RewardType rewardType = RewardType::LIVE;
    std::string source;
    // Set on the template; the count label may be absent.
    Engine::Ref<Engine::Image> mainImage;
    Engine::Ref<Game::UI::VisualIncText> countValueText;
    Engine::Ref<Engine::ParticleSystem> doubleParticleSystem;
    std::shared_ptr<const RewardIconsConfig> rewardIconsConfig;
    Engine::Ref<Game::UI::FlyingIcon> _flyingGoldPrebab, flyingItem;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // A kind without a picture is logged and leaves the picture as it was.
    void Init(RewardType type, int count, std::string rewardSource);
    // Pays and reports the reward; flies it when animated.
    void GetReward(bool isAnimated);
    void SetX2Value();
    // Coins to the gold counter, anything else to its counter when the
    // heads-up display has one; `onLanded` runs as the first icon lands.
    void FlyRewards(std::function<void()> onLanded = {});
};

}  // namespace Velmoran::Game::Rewards
