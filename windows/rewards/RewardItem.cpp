/*
 * Shows one reward, pays it and flies its icon to a counter. Init stores the kind, count and
 * source that the later calls read. SetX2Value must come before GetReward to have an effect on the
 * payment, since GetReward pays the count stored at that moment. FlyRewards pays nothing, so it
 * can be used alone for a reward granted elsewhere.
 */
#include "windows/rewards/RewardItem.h"

#include "core/logging/Log.h"
#include "platform/GameObject.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/rewards/RewardController.h"
#include "windows/flying/FlyingResourcesManager.h"

namespace Velmoran::Game::Rewards {

using Tovask::Tools::FlyingResourcesManager;

void RewardItem::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(mainImage, countValueText, doubleParticleSystem);
    map.Remap(_flyingGoldPrebab);
    map.Remap(flyingItem);
}

void RewardItem::Init(RewardType type, int count, std::string rewardSource) {
    rewardType = type;
    rewardValue = count;
    source = std::move(rewardSource);
    if (auto* text = countValueText.Get())
        text->Init(count, 1, State::RewardController::GetRewardCountFormatString(type));
    std::string sprite;
    // Logged, not thrown: a window whose reward lacks a picture still opens and pays.
    if (!rewardIconsConfig || !rewardIconsConfig->TryGetValue(type, sprite)) {
        Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::UI, "key {0} not found in rewardIconsConfig", type);
        return;
    }
    if (auto* image = mainImage.Get()) image->SetSprite(sprite);
}

void RewardItem::GetReward(bool isAnimated) {
    State::RewardController::Instance()->GetReward(rewardType, rewardValue);
    // Reporting is optional: with no analytics attached, the reward has still been paid above.
    if (auto* analytics = State::Outlet<State::IAnalytics>::Get())
        analytics->RewardFlow(rewardType, rewardValue, source, "");
    if (isAnimated) FlyRewards();
}

void RewardItem::SetX2Value() {
    // Each call doubles the current count again: 50 becomes 100, then 200.
    rewardValue *= 2;
    if (auto* text = countValueText.Get()) text->StartIncAnimation(rewardValue);
    if (auto* particles = doubleParticleSystem.Get()) particles->Play();
}

void RewardItem::FlyRewards(std::function<void()> onLanded) {
    // Gold flies as GOLD_COINS icons whatever the amount, so 500 gold still sends 10 coins.
    // Without a coin template nothing flies and onLanded isn't called, so callers must not rely on
    // it for the payment.
    if (rewardType == RewardType::CURRENCY) {
        if (auto* coin = _flyingGoldPrebab.Get())
            FlyingResourcesManager::StartFlyGold(Object().Position(), *coin, GOLD_COINS, 1, std::move(onLanded));
        return;
    }
    auto* target = FlyingResourcesManager::GetTargetTransform(static_cast<int>(rewardType));
    auto* icon = flyingItem.Get();
    auto* image = mainImage.Get();
    // A kind without a counter on screen, or an item lacking its icon or image, ends here without
    // a flight and without onLanded.
    if (!target || !icon || !image) return;
    // The flying icon is filled just before take-off, so it carries this item's current picture
    // and a count that includes any doubling.
    if (auto* picture = icon->_icon.Get()) picture->SetSprite(image->Sprite());
    if (auto* count = icon->_count.Get()) count->SetText(std::to_string(rewardValue));
    FlyingResourcesManager::StartFlyBonus(image->Object(), *target, *icon, std::move(onLanded));
}

}  // namespace Velmoran::Game::Rewards
