/*
 * Builds the table in which RewardItem looks up a reward's picture. Lives, gold and the unlimited
 * rewards have fixed paths, while boosters take theirs from BoosterSprite. A new reward kind needs
 * an entry here, or RewardItem logs an error and keeps its previous picture.
 */
#include "windows/rewards/RewardIconsConfig.h"

#include "state/rewards/RewardController.h"
#include "windows/BoosterSprites.h"

namespace Velmoran::Game {

using Rewards::RewardType;

std::shared_ptr<const RewardIconsConfig> MakeRewardIconsConfig() {
    std::vector<RewardIconsConfig::IconData> icons{
        {RewardType::LIVE, "ui/heart"},
        {RewardType::CURRENCY, "ui/gold_coin"},
        {RewardType::UNLIMITED_LIVES, "ui/heart_unlimited"},
        {RewardType::UNLIMITED_LIVES_MINUTES, "ui/heart_unlimited"},
        {RewardType::UNLIMITED_BOMBS_MINUTES, "boosters/bomb_unlimited"},
        {RewardType::UNLIMITED_ROCKETS_MINUTES, "boosters/rocket_h_unlimited"},
        {RewardType::UNLIMITED_LAMPS_MINUTES, "boosters/lamp_unlimited"},
    };
    // Each kind is turned into its booster name first, so these rewards follow whatever picture
    // the booster itself uses.
    for (auto kind : {RewardType::TIME_BACK, RewardType::STARTUP_BOMB, RewardType::STARTUP_ROCKET,
                      RewardType::STARTUP_SUPER_ROCKET, RewardType::STARTUP_LAMP, RewardType::WITCH_HAT,
                      RewardType::MAGIC_WAND, RewardType::WITCH_POTION})
        icons.push_back({kind, UI::BoosterSprite(State::RewardController::GetBoosterNameByRewardType(kind))});
    return std::make_shared<const RewardIconsConfig>("RewardIconsConfig", std::move(icons));
}

}  // namespace Velmoran::Game
