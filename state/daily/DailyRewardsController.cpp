/*
 * Runs the daily reward chain on the game clock: a due time decides when a claim is possible, and
 * the current day index tells which day it pays. A claim moves the due time to the next local
 * midnight and steps the day. Loading and the automatic show first check whether the chain has
 * lapsed and, if so, start it over. Both a claim and a restart save and make the daily offer
 * available again.
 */
#include "state/daily/DailyRewardsController.h"

#include "platform/Debug.h"
#include "state/GameState.h"
#include "state/DefsController.h"
#include "state/links/IDailyBonusWindow.h"
#include "state/links/IEconomyHooks.h"
#include "state/links/INotifications.h"
#include "state/links/Outlet.h"
#include "state/links/RegisteredAs.h"
#include "state/progress/ProgressController.h"
#include "state/rewards/RewardController.h"
#include "state/rewards/RewardPackAnalytics.h"
#include "state/time/TimeController.h"

namespace Quenzal::State {
namespace {

using Utils::DateTime;
using Velmoran::State::DefsController;
using Velmoran::State::Outlet;

constexpr int kLastDayIndex = static_cast<int>(DailyRewardsController::Days::DAY7);

DateTime Now() { return TimeController::Instance()->InterpolatedTime(); }

}  // namespace

void DailyRewardsController::Load(pugi::xml_node node) { state_.Load(node, kLastDayIndex); }

void DailyRewardsController::PostLoad() { CheckRewardChainIsOver(); }

void DailyRewardsController::Save(pugi::xml_node elem) { state_.Save(elem); }

const Velmoran::State::DailyRewardsInfo& DailyRewardsController::DailyRewardsInfo() {
    return DefsController::Instance()->Defs().DailyRewardsInfo;
}

bool DailyRewardsController::IsReady() const {
    return Now() >= state_.NextRewardTime &&
           Velmoran::State::ProgressController::Instance()->IsDone(DailyRewardsInfo().ShowCondition);
}

bool DailyRewardsController::CheckRewardChainIsOver() {
    const DateTime now = Now();
    // Measured from the due time, not from the last claim: a reward due Tuesday 00:00 still keeps
    // its chain at Wednesday 00:00 exactly and loses it one tick later. A new save, whose due time
    // is the minimum date, also passes this test and becomes due now.
    if (now - state_.NextRewardTime <= DateTime::TicksPerDay) return false;
    state_.NextRewardTime = now;
    state_.CurrentDayIndex = 0;
    state_.PrevDayIndex = 0;
    Owner().Save();
    ResetDailyOffer();
    return true;
}

Engine::Routine DailyRewardsController::TryShowRoutine() {
    CheckRewardChainIsOver();
    auto* window = Outlet<Velmoran::State::IDailyBonusWindow>::Get();
    // A chain restarted just above has equal indices and is due now, so only the show condition
    // can still hold its window back.
    if (!window || !IsReady() || RewardedOnThisDay()) co_return;
    // The wait is set up before Show, so that a hide coming right after it is not missed.
    const auto hidden = window->WaitUntilHidden();
    window->Show();
    Owner().Save();
    co_await hidden;
}

void DailyRewardsController::SaveTimeAfterRewarded() {
    state_.NextRewardTime = TimeController::Instance()->TimeZoneNextMidnight();
    AddRewardedDayIndex();
    Owner().Save();
    ResetDailyOffer();
    if (auto* notifications = Outlet<Velmoran::State::INotifications>::Get()) {
        // The due time is already the coming midnight, so a claim at 21:00 local time schedules
        // the notification three hours ahead.
        const auto untilNext = Common::TimeDelta::FromSpan(
            Common::TimeDelta::Ticks(state_.NextRewardTime - Now()));
        notifications->ScheduleDailyNotification(untilNext);
    }
}

void DailyRewardsController::TakeReward(const Velmoran::State::RewardPackItemInfo& pack) {
    // Holds saves back until the method ends, so the claim and the granted pack are written
    // together.
    auto batch = Owner().BeginUnsaveGroup();
    SaveTimeAfterRewarded();
    Velmoran::State::RewardController::Instance()->GetRewards(pack);
    Velmoran::State::ReportRewardPack(pack, "daily_bonus");
}

int DailyRewardsController::AddRewardedDayIndex() {
    // DAY7 has index 6, so 6 wraps to 0 while 5 becomes 6. Making both indices equal also ends the
    // state in which RewardedOnThisDay blocks the automatic show.
    state_.CurrentDayIndex = state_.CurrentDayIndex == kLastDayIndex ? 0 : state_.CurrentDayIndex + 1;
    state_.PrevDayIndex = state_.CurrentDayIndex;
    return state_.CurrentDayIndex;
}

const Velmoran::State::RewardPackItemInfo* DailyRewardsController::TryGetRewardPackInfo(const std::string& id) {
    const auto* pack = DefsController::Instance()->Defs().RewardPacks.Find(id);
    if (!pack) Engine::Debug::LogError("RewardPackItemInfo is null, key " + id);
    return pack;
}

void DailyRewardsController::ResetDailyOffer() const {
    if (auto* offer = Velmoran::State::RegisteredAs<Velmoran::State::IDailyOffer>(Owner()))
        offer->ResetOfferBoughtState();
}

}  // namespace Quenzal::State
