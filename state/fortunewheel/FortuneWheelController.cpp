/*
 * Runs the wheel as a chain: a won level grants the free spin, using that spin opens the paid one,
 * and a purchase callback delivers the paid prize. Changes made in play end in OnStateChange,
 * which fires the event and then saves. A paid sector waits in paidResult_, which is not part of
 * the save, until TakePaidSpinResult collects it.
 */
#include "state/fortunewheel/FortuneWheelController.h"

#include <algorithm>
#include <utility>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "platform/Random.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/defs/level/LevelResultInfo.h"
#include "state/level/LevelAttemptStats.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/purchases/PurchasesController.h"
#include "state/rewards/RewardController.h"

namespace Velmoran::State {

using Quenzal::State::Common::OffTimer;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

void Grant(const SingleRewardItemInfo& reward, const char* source) {
    RewardController::Instance()->GetReward(reward.RewardType, reward.Count);
    if (auto* analytics = Outlet<IAnalytics>::Get()) analytics->RewardFlow(reward.RewardType, reward.Count, source, "");
}

}  // namespace

void FortuneWheelController::Init() {
    auto* purchases = PurchasesController::Instance();
    // The order of the tests matters: Info() reads the definitions controller without testing it
    // for null. If one of them fails, no effect is registered for the paid spin.
    if (purchases == nullptr || DefsController::Instance() == nullptr || Info().PurchaseId.empty()) return;
    // The callback holds this controller's address, so the controller must live for as long as the
    // purchases may call it.
    purchases->SetPurchaseEffect(Info().PurchaseId, [this](const std::string&) { OnPaidSpinBought(); });
}

void FortuneWheelController::Load(pugi::xml_node node) { state_ = FortuneWheel::State{}.Load(node); }

void FortuneWheelController::Save(pugi::xml_node elem) { state_.Save(elem); }

void FortuneWheelController::Update() {
    // The flag is tested first, so the timer of a spin already ended is left alone. A free spin
    // that expires here opens no paid spin, unlike one used through HandleFreeSpin.
    if (HasFreeSpin() && state_.FreeAvailabilityTimer.Check() > 0) SetFreeSpinAvailability(false);
    if (HasPaidSpin() && state_.PaidAvailabilityTimer.Check() > 0) SetPaidSpinAvailability(false);
}

const FortuneWheelInfo& FortuneWheelController::Info() { return DefsController::Instance()->Common().FortuneWheel; }

bool FortuneWheelController::IsAvailableToPurchase() {
    const auto* purchases = PurchasesController::Instance();
    return purchases != nullptr && purchases->IsAvailableToPurchase(Info().PurchaseId);
}

void FortuneWheelController::SetFreeSpinAvailability(bool available) {
    state_.HasFreeSpin = available;
    if (available) {
        // Granting again while a spin is open replaces the timer, so the period starts over rather
        // than adding up, and the window is due to open by itself once more.
        state_.FreeAvailabilityTimer = OffTimer(Info().AvailabilityTime);
        state_.ForceShow = true;
        state_.WasOpenedByUser = false;
    } else {
        state_.FreeAvailabilityTimer = OffTimer::Zero();
    }
    OnStateChange();
}

void FortuneWheelController::SetPaidSpinAvailability(bool available) {
    state_.HasPaidSpin = available;
    if (available) {
        state_.PaidAvailabilityTimer = OffTimer(Info().AvailabilityTime);
        state_.WasOpenedByUser = false;
    } else {
        state_.PaidAvailabilityTimer = OffTimer::Zero();
    }
    OnStateChange();
}

void FortuneWheelController::SetOpenedByUser() {
    state_.WasOpenedByUser = true;
    OnStateChange();
}

void FortuneWheelController::OnLevelEnded(const LevelResultInfo& result) {
    // A win without attempt stats counts as a first win; only stats marked Repeated rule it out.
    if (!result.IsWon() || (result.AttemptStats && result.AttemptStats->Repeated)) return;
    const auto& levels = Info().AvailableAfterLevel;
    if (std::find(levels.begin(), levels.end(), result.Id) != levels.end()) SetFreeSpinAvailability(true);
}

void FortuneWheelController::HandleFreeSpin() {
    // Lives to the end of the scope and joins the saves of both calls. The change event still
    // fires twice, once for each call.
    auto batch = Owner().BeginUnsaveGroup();
    SetFreeSpinAvailability(false);
    SetPaidSpinAvailability(true);
}

void FortuneWheelController::HandlePaidSpin() { SetPaidSpinAvailability(false); }

SingleRewardItemInfo FortuneWheelController::GetFreeRewardInfo(int index) {
    const auto& rewards = Info().FreeRewards;
    // The index is checked while still signed, since a negative one cast to std::size_t would
    // become a huge position.
    if (index >= 0 && index < static_cast<int>(rewards.size())) return rewards[static_cast<std::size_t>(index)];
    Log::TraceErrorFormat(LogTag::Defs, "Can't find FortuneWheel free reward with index {0}", index);
    return SingleRewardItemInfo::Default();
}

RewardPackItemInfo FortuneWheelController::GetPaidRewardInfo(int index) {
    const auto& packs = Info().PaidRewards;
    if (index >= 0 && index < static_cast<int>(packs.size())) return packs[static_cast<std::size_t>(index)];
    Log::TraceErrorFormat(LogTag::Defs, "Can't find FortuneWheel paid reward with index {0}", index);
    return RewardPackItemInfo::Default();
}

// A spin without a period never runs out: it shows no time rather than an overdue one.
FortuneWheelController::TimeDelta FortuneWheelController::GetSpinAvailabilityTime() const {
    // When both spins are open, the free one's timer is used.
    const OffTimer* timer = HasFreeSpin()   ? &state_.FreeAvailabilityTimer
                            : HasPaidSpin() ? &state_.PaidAvailabilityTimer
                                            : nullptr;
    return timer ? std::max(timer->NextTickDelta(), TimeDelta{}) : TimeDelta{};
}

int FortuneWheelController::RollSector(int sectors, std::size_t defined) {
    // The inner max keeps the upper limit of the clamp from falling below 1, as std::clamp needs.
    // For 8 sectors and 6 rewards the bound is 6; for 0 sectors, or with no rewards at all, it is
    // 1.
    return Engine::Random::Range(0, std::clamp(sectors, 1, std::max(static_cast<int>(defined), 1)));
}

std::optional<int> FortuneWheelController::SpinFree(int sectors) {
    if (!HasFreeSpin()) return std::nullopt;
    const int sector = RollSector(sectors, Info().FreeRewards.size());
    // Opened before the prize is granted, so that the prize and the used-up spin reach the save
    // together. HandleFreeSpin's own batch nests inside this one.
    auto batch = Owner().BeginUnsaveGroup();
    Grant(GetFreeRewardInfo(sector), FREE_SOURCE);
    HandleFreeSpin();
    return sector;
}

// Runs inside the purchase's save batch, once per transaction: a spin paid
// for is granted even when its offer has run out meanwhile.
void FortuneWheelController::OnPaidSpinBought() {
    const std::size_t defined = Info().PaidRewards.size();
    // With no packs defined the lookup below finds nothing, logs it, and the default pack's
    // rewards are granted.
    const int sector = RollSector(paidSectors_.value_or(static_cast<int>(defined)), defined);
    // The pack is returned by value, and the loop keeps that temporary alive because Rewards is
    // its data member. Reaching the rewards through a further function call would lose this.
    for (const SingleRewardItemInfo& reward : GetPaidRewardInfo(sector).Rewards) Grant(reward, PAID_SOURCE);
    HandlePaidSpin();
    // A second delivery before the wheel has shown the first replaces the sector, though both
    // prizes have been granted.
    paidResult_ = sector;
}

std::optional<int> FortuneWheelController::TakePaidSpinResult() { return std::exchange(paidResult_, std::nullopt); }

bool FortuneWheelController::TakeForceShow() {
    // Ending a free spin does not clear ForceShow, so the flag alone is not enough: the spin must
    // still be there.
    if (!HasFreeSpin() || !state_.ForceShow) return false;
    state_.ForceShow = false;
    OnStateChange();
    return true;
}

void FortuneWheelController::OnStateChange() {
    Quenzal::Events::EventManager::Fire(Tovask::Events::FortuneWheelChange{});
    Owner().Save();
}

}  // namespace Velmoran::State
