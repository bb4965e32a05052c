#pragma once
#include <string>

#include "platform/Routine.h"
#include "state/StateController.h"
#include "state/daily/State.h"
#include "state/defs/economy/RewardPackItemInfo.h"
#include "state/defs/map/DailyRewardsInfo.h"

namespace Quenzal::State {

// The seven-day login reward (save key "daily_rewards"): one claim per local
// calendar day, DAY1 to DAY7 and round again; a claim makes the chain
// claimable again from the next local midnight, and a whole further day
// without a claim restarts it at DAY1. The controller opens the daily-bonus
// window by itself from the map's start-up chain; the window's day cells
// record the claim here.
class DailyRewardsController : public StateController<DailyRewardsController> {
public:
    enum class Days { DAY1 = 0, DAY2, DAY3, DAY4, DAY5, DAY6, DAY7 };

    using StateController::StateController;

    void Load(pugi::xml_node node) override;
    // Runs the restart rule.
    void PostLoad() override;
    void Save(pugi::xml_node elem) override;

    static const Velmoran::State::DailyRewardsInfo& DailyRewardsInfo();
    // The reward time has come and the show condition holds.
    bool IsReady() const;
    // A save whose indices differ: the automatic show waits for the next claim.
    bool RewardedOnThisDay() const { return state_.PrevDayIndex != state_.CurrentDayIndex; }
    // More than one whole day past the reward time restarts the chain at DAY1,
    // claimable at once; saves and lets the daily offer be bought again.
    bool CheckRewardChainIsOver();
    // One pass for the map's start-up chain: opens the daily-bonus window when
    // the chain is claimable and waits until it is hidden.
    Engine::Routine TryShowRoutine();
    // A claim: claimable again from the next local midnight, on the next day.
    void SaveTimeAfterRewarded();
    // The claim of the current day with its pack granted, saved as one step,
    // so that a game closed while the reward is revealed keeps both.
    void TakeReward(const Velmoran::State::RewardPackItemInfo& pack);
    // The next day index, DAY1 after DAY7, which both indices take.
    int AddRewardedDayIndex();
    Days GetCurrentRewardedDay() const { return static_cast<Days>(state_.CurrentDayIndex); }
    // Days before the current one show as collected.
    bool DayIsCompleted(Days day) const { return static_cast<int>(day) < state_.CurrentDayIndex; }
    // Null (and an error line) for a pack the definitions lack.
    static const Velmoran::State::RewardPackItemInfo* TryGetRewardPackInfo(const std::string& id);

    const Daily::State& GetState() const { return state_; }

private:
    void ResetDailyOffer() const;

    Daily::State state_;
};

}  // namespace Quenzal::State
