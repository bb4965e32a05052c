#pragma once
#include "state/StateController.h"
#include "state/ads/AdState.h"
#include "common/AdType.h"
#include "state/defs/services/AdsInfo.h"
#include "state/links/IStarterHooks.h"

namespace Velmoran::State {

// Rewarded-video pacing (save key "ads"): whether videos may be offered at
// all (the definitions switch them on from the completion of one level),
// and when a placement may be watched again: after a watched video the
// add-moves placement rests for its own cooldown, every other placement
// for one shared cooldown. It also keeps whether the consent event was
// sent and how many offerwall credits were already paid as gold. The ad
// service comes through Outlet<IAdService>.
class AdController : public Quenzal::State::StateController<AdController>, public IPolicySignedEvent {
public:
    using AdType = Tovask::Tools::Ad::AdType;
    using TimeDelta = Quenzal::State::Common::TimeDelta;

    using StateController::StateController;

    void Load(pugi::xml_node node) override;
    // Takes the definitions' periods and starts the ad service.
    void PostLoad() override;
    void Save(pugi::xml_node elem) override;

    // Not disabled, and the unlocking level is completed.
    bool AdsEnabled() const;
    bool IsRewardedVideoAvailable() const;
    bool VideoIsReady() const { return AdsEnabled() && IsRewardedVideoAvailable(); }

    // The add-moves cooldown for ADD_MOVES, the shared one for every other type.
    RewardAdInfo& GetInfoByType(AdType type);
    const RewardAdInfo& GetInfoByType(AdType type) const;
    bool TimerIsReady(AdType type) const { return GetInfoByType(type).TimerIsReady(); }
    TimeDelta GetTimeDifference(AdType type) const { return GetInfoByType(type).GetTimeDifference(); }
    void UpdateTimer(AdType type) { GetInfoByType(type).UpdateTimer(); }
    // A video of the type was watched: its cooldown starts now; saved.
    void SaveRewardTime(AdType type);
    // Ads on, cooldown over and a video there. With ads on and the cooldown
    // over but no video, "ad_empty" is reported.
    bool CheckAndFireRewardedAdAvailability(AdType type);

    // "policy_signed" the first time for this save; saved.
    void FirePolicySignedEvent() override;

    // The offerwall credits not yet paid: recorded as paid and saved, the
    // gold handed out. False (and 0) when there are none.
    bool TryApplyOfferwallReward(int& goldReward);
    bool HasOfferwallReward() const;

    const Ad::AdState& GetState() const { return state_; }
    const AdsInfo& Info() const { return adsInfo_; }

private:
    Ad::AdState state_;
    AdsInfo adsInfo_;
};

}  // namespace Velmoran::State
