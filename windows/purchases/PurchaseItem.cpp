/*
 * Shows a store product together with the rewards in its pack. Init sets up the base item first,
 * then SetRewards replaces the old reward views: gold goes to its own label and every other reward
 * becomes a copy of the template item, in a row. The pack comes from the purchase's definition or
 * from the caller.
 */
#include "windows/purchases/PurchaseItem.h"

#include <stdexcept>
#include <utility>

#include "core/utils/CompositeFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/purchases/PurchasesController.h"
#include "state/rewards/RewardController.h"
#include "windows/BoosterSprites.h"

namespace Velmoran::Game::Purchases {

using RewardType = Game::Rewards::RewardType;
using State::RewardController;

namespace {

// Side by side, from the panel's left.
constexpr float kRewardSpacing = 110;

// The three kinds of lives share the heart. Other types are looked up as boosters, and one
// rejected with std::invalid_argument gives an empty name instead of an exception.
std::string RewardSprite(RewardType type) {
    switch (type) {
        case RewardType::CURRENCY: return "ui/gold_coin";
        case RewardType::LIVE:
        case RewardType::UNLIMITED_LIVES:
        case RewardType::UNLIMITED_LIVES_MINUTES: return "ui/heart";
        default: break;
    }
    try {
        return UI::BoosterSprite(RewardController::GetBoosterNameByRewardType(type));
    } catch (const std::invalid_argument&) {
        return {};
    }
}

}  // namespace

void PurchaseItem::RemapAfterClone(const Engine::CloneMap& map) {
    SimplePurchaseItem::RemapAfterClone(map);
    map.Remap(goldRewardText, rewardsPanel, templateRewardItem);
}

void PurchaseItem::OnBegin() {
    if (!productId.empty()) Init(productId);
}

bool PurchaseItem::Init(const std::string& id) {
    const State::PurchaseInfo* info = State::PurchasesController::GetPurchaseInfo(id);
    // An unknown purchase gets an empty pack, so the item can still be set up, without rewards.
    return Init(id, info ? info->RewardPack : State::RewardPackItemInfo{});
}

bool PurchaseItem::Init(const std::string& id, const State::RewardPackItemInfo& rewards) {
    // On failure the reward views already there stay as they are.
    if (!SimplePurchaseItem::Init(id)) return false;
    SetRewards(rewards);
    return true;
}

void PurchaseItem::SetRewards(const State::RewardPackItemInfo& pack) {
    // The list is emptied before new rewards are added, as AddReward takes each position from the
    // number of views.
    for (const auto& view : std::exchange(rewardViews_, {})) Engine::Destroy(*view);
    for (const State::SingleRewardItemInfo& reward : pack.Rewards) {
        if (reward.RewardType != RewardType::CURRENCY) {
            AddReward(reward);
        } else if (auto* text = goldRewardText.Get()) {
            text->SetText(std::to_string(reward.Count));
        }
    }
}

void PurchaseItem::AddReward(const State::SingleRewardItemInfo& reward) {
    const Engine::GameObject* original = templateRewardItem.Get();
    Engine::GameObject* panel = rewardsPanel.Get();
    if (original == nullptr || panel == nullptr) return;
    auto view = Engine::Instantiate(*original, panel);
    if (!view) return;
    view->SetActive(true);
    // With gold, a life and a booster in the pack, gold takes no place and the others stand at x =
    // 110 * 0 = 0 and 110 * 1 = 110.
    if (auto* rect = view->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({kRewardSpacing * static_cast<float>(rewardViews_.size()), 0});
    if (auto* image = view->GetComponentInChildren<Engine::Image>()) image->SetSprite(RewardSprite(reward.RewardType));
    if (auto* label = view->GetComponentInChildren<Engine::Label>())
        label->SetText(Quenzal::Utils::Format(RewardController::GetRewardCountFormatString(reward.RewardType), reward.Count));
    // Stored last, since the position above counts only the earlier views and `view` must not be
    // used after the move.
    rewardViews_.push_back(std::move(view));
}

}  // namespace Velmoran::Game::Purchases
