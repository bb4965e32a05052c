/*
 * Grants the pack of one daily product and moves on to the next pack after each purchase. Init
 * ties the product to PurchaseComplete, which grants, steps the index and marks the day as bought;
 * the mark stays until ResetOfferBoughtState clears it.
 */
#include "state/dailyoffer/DailyOfferController.h"

#include <stdexcept>

#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/purchases/PurchasesController.h"
#include "state/rewards/RewardController.h"
#include "state/rewards/RewardPackAnalytics.h"

namespace Velmoran::State {

namespace {

const DailyOfferDefs& DailyDefs() { return DefsController::Instance()->Defs().DailyOffer; }

}  // namespace

void DailyOfferController::Init() {
    auto* purchases = PurchasesController::Instance();
    // Without a purchase id there is no product to attach an effect to. The effect captures this
    // controller, which therefore has to outlive it.
    if (purchases != nullptr && !GetPurchaseId().empty())
        purchases->SetPurchaseEffect(GetPurchaseId(), [this](const std::string&) { PurchaseComplete(); });
}

void DailyOfferController::Load(pugi::xml_node node) { state_ = Offers::DailyOfferState{}.Load(node); }

void DailyOfferController::Save(pugi::xml_node elem) { state_.Save(elem); }

const std::string& DailyOfferController::GetPurchaseId() { return DailyDefs().PurchaseId; }

const RewardPackItemInfo& DailyOfferController::GetCurOfferReward() {
    const auto& packs = DailyDefs().Rewards;
    // The rotation wraps here and not at the purchase: after the last of three packs the index is
    // 3, outside the list, and becomes 0 when the pack is next asked for.
    if (state_.CurOfferIndex < 0 || static_cast<std::size_t>(state_.CurOfferIndex) >= packs.size()) {
        state_.CurOfferIndex = 0;
        Owner().Save();
    }
    if (packs.empty()) throw std::out_of_range("the daily offer has no reward packs");
    return packs[static_cast<std::size_t>(state_.CurOfferIndex)];
}

void DailyOfferController::PurchaseComplete() {
    const RewardPackItemInfo& pack = GetCurOfferReward();
    RewardController::Instance()->GetRewards(pack);
    ReportRewardPack(pack, "daily_offer");
    ++state_.CurOfferIndex;
    state_.AlreadyBoughtOnDay = true;
    Owner().Save();
}

void DailyOfferController::ResetOfferBoughtState() {
    state_.AlreadyBoughtOnDay = false;
    Owner().Save();
}

}  // namespace Velmoran::State
