/*
 * Finds the range that holds a gold amount and reports whether there was one. On a miss `sprite`
 * keeps its old value while `rewardAnim` becomes null; on a hit `rewardAnim` can still be null.
 */
#include "windows/GoldPackIconsConfig.h"

namespace Velmoran::Game {

// With ranges 0 to 100 and 100 to 500, an amount of 100 belongs to the second.
const GoldPackIconsConfig::IconData* GoldPackIconsConfig::Find(int gold) const {
    for (const auto& entry : iconsData_)
        if (entry.MinGold <= gold && gold < entry.MaxGold) return &entry;
    return nullptr;
}

bool GoldPackIconsConfig::TryFindSprite(int gold, std::string& sprite) const {
    const auto* entry = Find(gold);
    if (entry) sprite = entry->Icon;
    return entry != nullptr;
}

bool GoldPackIconsConfig::TryFindRewardAnim(int gold, GiftRewardWindow*& rewardAnim) const {
    const auto* entry = Find(gold);
    rewardAnim = entry ? entry->RewardAnim.Get() : nullptr;
    return entry != nullptr;
}

}  // namespace Velmoran::Game
