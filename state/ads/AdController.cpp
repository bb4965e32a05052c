/*
 * Decides when rewarded videos may be offered and keeps count of offerwall credits already paid.
 * Load restores the saved state, then PostLoad adds the cooldown lengths from the definitions, so
 * the timers are complete only after both. Queries combine that state with the ad service, which
 * may be absent; changes to it are followed by a save.
 */
#include "state/ads/AdController.h"

#include "core/utils/EnumHelpers.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/links/IAdService.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::State {

namespace {

IAdService* Service() { return Outlet<IAdService>::Get(); }

}  // namespace

// Loading into a new AdState keeps values of the previous state from showing through where the
// save lacks an attribute.
void AdController::Load(pugi::xml_node node) { state_ = Ad::AdState{}.Load(node); }

void AdController::PostLoad() {
    adsInfo_ = DefsController::Instance()->Defs().AdsInfo;
    if (IAdService* service = Service()) service->Init();
    // The cooldown lengths come from the definitions, so these calls need adsInfo_ filled first.
    state_.CommonTimer.Init(adsInfo_.TimeBetweenAdCommon);
    state_.MovesTimer.Init(adsInfo_.TimeBetweenAdMoves);
}

void AdController::Save(pugi::xml_node elem) { state_.Save(elem); }

bool AdController::AdsEnabled() const {
    if (adsInfo_.IsDisabled) return false;
    // Until the progress controller exists, ads count as switched off.
    const auto* progress = ProgressController::Instance();
    return progress && progress->IsLevelCompleted(adsInfo_.ActiveOnLevelId);
}

bool AdController::IsRewardedVideoAvailable() const {
    const IAdService* service = Service();
    return service && service->IsRewardedVideoAvailable();
}

RewardAdInfo& AdController::GetInfoByType(AdType type) {
    return type == AdType::ADD_MOVES ? state_.MovesTimer : state_.CommonTimer;
}

const RewardAdInfo& AdController::GetInfoByType(AdType type) const {
    return type == AdType::ADD_MOVES ? state_.MovesTimer : state_.CommonTimer;
}

void AdController::SaveRewardTime(AdType type) {
    GetInfoByType(type).ResetToCurrent();
    Owner().Save();
}

bool AdController::CheckAndFireRewardedAdAvailability(AdType type) {
    // Tested first so that "ad_empty" is reported only when a video was really due, not while ads
    // are off or the placement rests.
    if (!AdsEnabled() || !TimerIsReady(type)) return false;
    if (IsRewardedVideoAvailable()) return true;
    if (IAnalytics* analytics = Outlet<IAnalytics>::Get())
        analytics->FireRewardedAdEmpty(Tovask::Helpers::EnumHelpers::ToLower(type));
    return false;
}

void AdController::FirePolicySignedEvent() {
    if (state_.ConsentSent) return;
    if (IAnalytics* analytics = Outlet<IAnalytics>::Get()) analytics->FirePolicySigned();
    state_.ConsentSent = true;
    Owner().Save();
}

bool AdController::TryApplyOfferwallReward(int& goldReward) {
    const IAdService* service = Service();
    const int total = service ? service->OfferwallTotalCredits() : 0;
    goldReward = 0;
    // The service reports a running total, not new credits. With 100 recorded and a total of 120,
    // goldReward is 20 and 120 is recorded, so a repeated call yields 0. A total below the record,
    // such as the 0 used without a service, pays nothing.
    if (state_.OfferwallRewardedCredits >= total) return false;
    goldReward = total - state_.OfferwallRewardedCredits;
    {
        auto batch = Owner().BeginUnsaveGroup();
        state_.OfferwallRewardedCredits = total;
        Owner().Save();
    }
    return true;
}

bool AdController::HasOfferwallReward() const {
    const IAdService* service = Service();
    // The same comparison as in TryApplyOfferwallReward, but without recording anything, so it can
    // be asked repeatedly.
    return service && state_.OfferwallRewardedCredits < service->OfferwallTotalCredits();
}

}  // namespace Velmoran::State
