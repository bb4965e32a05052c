/*
 * Runs the chain of rewarded videos on a single saved timer. OnAdWatched does the main work: it
 * counts the view, grants and announces its reward, then sets the timer for the next video or the
 * next chain. TimerIsReady and CinemaIsReady only read that timer, and ApplyPeriod refits its
 * period to the definitions after a load or a change of them.
 */
#include "state/witchcinema/WitchCinemaController.h"

#include <exception>
#include <string>

#include "core/logging/Log.h"
#include "core/utils/Saturating.h"
#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/progress/ProgressController.h"
#include "state/rewards/RewardController.h"
#include "state/time/TimeController.h"

namespace Velmoran::State {

using Quenzal::State::Common::OffTimer;
using Quenzal::Utils::DateTime;

void WitchCinemaController::Load(pugi::xml_node node) {
    state_ = WitchCinema::WitchCinemaState{}.Load(node, MAX_VIEWS);
}

void WitchCinemaController::PostLoad() { ApplyPeriod(); }

void WitchCinemaController::OnDefsChange() {
    ApplyPeriod();
    Owner().Save();
}

void WitchCinemaController::Save(pugi::xml_node elem) { state_.Save(elem); }

const WitchCinemaInfo& WitchCinemaController::Info() { return DefsController::Instance()->GetWitchCinemaInfo(); }

SingleRewardItemInfo WitchCinemaController::GetRewardInfo(int index) const {
    const auto& rewards = Info().Rewards;
    if (index >= 0 && index < static_cast<int>(rewards.size())) return rewards[index];
    Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::Defs, "Can't find WitchCinema reward with index {0}",
                                          index);
    return SingleRewardItemInfo::Default();
}

void WitchCinemaController::OnAdWatched() {
    // Holds saving back until the method ends, so the reward and the new count reach the save
    // together.
    auto batch = Owner().BeginUnsaveGroup();
    state_.AlreadyWatched = true;
    state_.TotalViews = Quenzal::Utils::AddToCount(state_.TotalViews, 1);
    ++state_.ViewsInChain;
    // The count is already raised, so the third video takes the reward at index 2.
    Grant(GetRewardInfo(state_.ViewsInChain - 1));
    // Fired before the chain wraps, so listeners get 5 for the last video and not 0.
    Quenzal::Events::EventManager::Fire(Tovask::Events::WitchCinemaViewsChange{state_.ViewsInChain});
    const WitchCinemaInfo& info = Info();
    const DateTime now = OffTimer::CurrentTime();
    if (state_.ViewsInChain < MAX_VIEWS) {
        state_.CooldownTimer = OffTimer(now, info.NextCinemaCooldown);
    } else {
        state_.ViewsInChain = 0;
        // With a 30-minute video cooldown and the chain ending at midnight, the timer starts at
        // 23:30 and ticks at 00:00. Its period is still the per-video cooldown, so ApplyPeriod
        // does not shift the end while that cooldown is unchanged.
        const DateTime end = info.NextChainCooldown
                                 ? now.AddTicks(info.NextChainCooldown->Span().count())
                                 : Quenzal::State::TimeController::Instance()->TimeZoneNextMidnight();
        // Due exactly at the end: one per-video cooldown before it, the cinema opens.
        state_.CooldownTimer = OffTimer(end.AddTicks(-info.NextCinemaCooldown.Span().count()), info.NextCinemaCooldown);
    }
    Owner().Save();
}

// A reward the game cannot grant (a booster it does not know) is logged; the
// video still counts.
void WitchCinemaController::Grant(const SingleRewardItemInfo& reward) {
    try {
        RewardController::Instance()->GetReward(reward.RewardType, reward.Count);
    } catch (const std::exception& e) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::State,
                                        std::string("WitchCinema reward not granted: ") + e.what());
        return;
    }
    // Reached only after a successful grant, so a failed reward is not reported as income.
    if (auto* analytics = Outlet<IAnalytics>::Get()) analytics->RewardFlow(reward.RewardType, reward.Count, SOURCE, "");
}

bool WitchCinemaController::TimerIsReady() const {
    // Before the first video the timer is ignored, since a new record's cooldown starts running at
    // load.
    return !state_.AlreadyWatched || GetTimeDifference() <= TimeDelta::FromMsLong(1000);
}

bool WitchCinemaController::CinemaIsReady() const {
    const auto* progress = ProgressController::Instance();
    // Right after a fifth video with five hours to wait and a 30-minute cooldown this is false; it
    // turns true for the last 30 minutes.
    return progress && progress->IsDone(Info().ShowCondition) && GetTimeDifference() <= Cooldown();
}

void WitchCinemaController::OnWindowShown() {
    state_.LastOpen = OffTimer::CurrentTime();
    Owner().Save();
}

void WitchCinemaController::OnWindowClosed() {
    state_.IsSkipped = true;
    Owner().Save();
}

void WitchCinemaController::ApplyPeriod() { state_.CooldownTimer.PostInit(Info().NextCinemaCooldown); }

}  // namespace Velmoran::State
