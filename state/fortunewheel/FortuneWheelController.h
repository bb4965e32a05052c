#pragma once
#include <optional>
#include <string>

#include "common/TimeDelta.h"
#include "state/StateController.h"
#include "state/defs/economy/FortuneWheelInfo.h"
#include "state/fortunewheel/State.h"
#include "state/links/IEconomyHooks.h"

namespace Velmoran::State {

// The fortune wheel (save key "fortune_wheel"): a free spin after the first
// win of a listed level, for the availability time; using it makes one paid
// spin available for the same time, and an expired free spin ends the offer.
// A spin is rolled, used and its prize granted in one saved step before the
// wheel turns, so quitting while it turns neither re-rolls nor loses it; the
// paid spin is that step of its own store transaction, so it is delivered
// once even when its window is gone. Every change fires FortuneWheelChange
// and saves.
class FortuneWheelController : public Quenzal::State::StateController<FortuneWheelController>, public IFortuneWheel {
public:
    using TimeDelta = Quenzal::State::Common::TimeDelta;
    static constexpr const char* FREE_SOURCE = "free_magic_wheel";
    static constexpr const char* PAID_SOURCE = "magic_wheel";

    using StateController::StateController;

    // Hands the paid spin's step to the purchases for the wheel's product.
    void Init() override;
    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;
    // Ends the spins whose time has run out.
    void Update() override;

    static const FortuneWheelInfo& Info();
    bool HasFreeSpin() const { return state_.HasFreeSpin; }
    bool HasPaidSpin() const { return state_.HasPaidSpin; }
    bool WasOpenedByUser() const { return state_.WasOpenedByUser; }
    static bool IsAvailableToPurchase();

    void SetFreeSpinAvailability(bool available);
    void SetPaidSpinAvailability(bool available);
    void SetOpenedByUser();
    // A first win of a listed level grants a free spin.
    void OnLevelEnded(const LevelResultInfo& result) override;
    // The free spin ends and the paid one starts, in one save.
    void HandleFreeSpin();
    void HandlePaidSpin();

    // A sector without a reward is logged and gives the default reward.
    static SingleRewardItemInfo GetFreeRewardInfo(int index);
    static RewardPackItemInfo GetPaidRewardInfo(int index);
    // The free spin's time left, else the paid spin's, else zero; never below zero.
    TimeDelta GetSpinAvailabilityTime() const;

    // The free spin, rolled over the first `sectors` rewards (the sectors its
    // wheel shows): its prize granted and the spin used in one save; the
    // sector, or nothing without a free spin.
    std::optional<int> SpinFree(int sectors);
    // Paid spins from now on roll over the first `sectors` rewards (the paid
    // wheel's sectors, once it is set up); until then over all of them.
    void SetPaidSectors(int sectors) { paidSectors_ = sectors; }
    // The sector of the last paid spin delivered in this run that no wheel
    // has shown yet; taking it leaves none.
    std::optional<int> TakePaidSpinResult();
    // The map start's opening of the free wheel is due: true once per
    // granted free spin.
    bool TakeForceShow();

    const FortuneWheel::State& GetState() const { return state_; }

private:
    // Over `sectors` of the `defined` rewards, never more.
    static int RollSector(int sectors, std::size_t defined);
    void OnPaidSpinBought();
    void OnStateChange();

    FortuneWheel::State state_;
    std::optional<int> paidResult_;
    std::optional<int> paidSectors_;
};

}  // namespace Velmoran::State
