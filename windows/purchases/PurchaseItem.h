#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"
#include "state/defs/economy/RewardPackItemInfo.h"
#include "windows/purchases/SimplePurchaseItem.h"

namespace Velmoran::Game::Purchases {

// A buy button that also lists what its product gives: the gold as a
// number, every other reward as a copy of the reward template (its picture
// and its count) in the rewards panel. With a product id set on the
// template it initialises itself when it starts.
class PurchaseItem : public Engine::ClonableComponent<PurchaseItem, SimplePurchaseItem> {
public:
    // Set on the template; the reward template holds an Image and a Label.
    Engine::Ref<Engine::Label> goldRewardText;
    std::string productId;
    Engine::Ref<Engine::GameObject> rewardsPanel;
    Engine::Ref<Engine::GameObject> templateRewardItem;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // The pack of the product's definition.
    bool Init(const std::string& productId) override;
    bool Init(const std::string& productId, const State::RewardPackItemInfo& rewards);
    void SetRewards(const State::RewardPackItemInfo& pack);

protected:
    void OnBegin() override;

private:
    void AddReward(const State::SingleRewardItemInfo& reward);

    std::vector<std::shared_ptr<Engine::GameObject>> rewardViews_;
};

}  // namespace Velmoran::Game::Purchases
