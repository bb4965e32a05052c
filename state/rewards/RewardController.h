#pragma once
#include <string>

#include "state/StateController.h"
#include "common/BoosterName.h"
#include "common/PriceInfo.h"
#include "state/defs/economy/RewardPackItemInfo.h"
#include "state/defs/economy/RewardType.h"
#include "state/links/IEconomyHooks.h"
#include "state/rewards/RewardState.h"

namespace Velmoran::State {

// Turns rewards into lives, gold, unlimited periods and boosters (save key
// "rewards"), and knows the gold of a won level. It saves nothing of the
// grants itself: each controller it calls saves and announces its own change.
//
//   RewardController::Instance()->GetRewards(task.RewardPack);
class RewardController : public Quenzal::State::StateController<RewardController>, public ILevelRewards {
public:
    using RewardType = Game::Rewards::RewardType;

    using StateController::StateController;

    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    // Boosters by count; the unlimited kinds in hours (UNLIMITED_LIVES) or
    // minutes. A booster kind without a booster of its name throws
    // std::invalid_argument.
    void GetReward(RewardType rewardType, int value);
    // Item by item, in order; a throwing item stops the pack there.
    void GetRewards(const RewardPackItemInfo& rewards);
    // No item of the pack makes GetReward throw (an unknown booster, a
    // period beyond a span), so GetRewards grants the whole pack.
    static bool CanGrantAll(const RewardPackItemInfo& rewards);

    // Between the two enumerations by name; a name the other lacks throws
    // std::invalid_argument.
    static BoosterName GetBoosterNameByRewardType(RewardType type);
    static RewardType GetRewardTypeByBoosterName(BoosterName name);
    // The composite format a count of the kind shows in: the localized
    // hours or minutes for unlimited periods, "+{0}" for gold, else "x{0}".
    static std::string GetRewardCountFormatString(RewardType type);

    // The definitions' level reward at the difficulty; zero (logged) past
    // the end of the list.
    Common::PriceInfo CalcRewardForLevel(bool repeated, int difficulty) const override;

    const Rewards::RewardState& GetState() const { return state_; }

private:
    Rewards::RewardState state_;
};

}  // namespace Velmoran::State
