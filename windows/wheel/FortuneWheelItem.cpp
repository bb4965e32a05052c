/*
 * Chooses what one wheel sector shows: the icon and count of a single reward, or the jackpot
 * object. The two views exclude each other, and each switches the other's parts off, so an item
 * can be configured again at will.
 */
#include "windows/wheel/FortuneWheelItem.h"

#include "core/logging/Log.h"
#include "core/utils/EnumNames.h"
#include "windows/RewardCountText.h"

namespace Velmoran::Game::UI {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

void FortuneWheelItem::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(jackpot, icon, label); }

void FortuneWheelItem::Configure(const State::RewardPackItemInfo& info) {
    // An empty pack also falls through to the jackpot, so front() is reached only with a reward
    // present.
    if (info.Rewards.size() == 1) return Configure(info.Rewards.front());
    ConfigureJackpot();
}

void FortuneWheelItem::Configure(RewardType rewardType, int count) {
    if (auto* object = jackpot.Get()) object->SetActive(false);
    if (auto* image = icon.Get()) {
        std::string sprite;
        // Gold first looks for an icon by its amount and falls back to the icon of its kind; other
        // kinds go straight to iconsConfig. A null config counts as not found.
        const bool found = (rewardType == RewardType::CURRENCY && TryGetCustomGoldIcon(count, sprite)) ||
                           (iconsConfig && iconsConfig->TryGetValue(rewardType, sprite));
        image->Object().SetActive(found);
        if (found) image->SetSprite(sprite);
        else
            Log::TraceErrorFormat(LogTag::UI, "Can't find FortuneWheelItem icon for {0}",
                                  Quenzal::Utils::EnumToString(rewardType));
    }
    if (auto* text = label.Get()) {
        const std::string countText = GetCountText(rewardType, count);
        text->Object().SetActive(!countText.empty());
        text->SetText(countText);
    }
}

void FortuneWheelItem::ConfigureJackpot() {
    if (auto* object = jackpot.Get()) object->SetActive(true);
    if (auto* image = icon.Get()) image->Object().SetActive(false);
    if (auto* text = label.Get()) text->Object().SetActive(false);
}

bool FortuneWheelItem::TryGetCustomGoldIcon(int goldCount, std::string& sprite) const {
    return goldIconsConfig && goldIconsConfig->TryFindSprite(goldCount, sprite);
}

std::string FortuneWheelItem::GetCountText(RewardType rewardType, int count) {
    // Gold is tested before the count of one, so 1 gold reads "1", while one of another kind gives
    // an empty string and its label is hidden.
    if (rewardType == RewardType::CURRENCY) return std::to_string(count);
    if (count == 1) return "";
    return RewardCountText(rewardType, count);
}

}  // namespace Velmoran::Game::UI
