#pragma once
#include <string>

#include "state/StateController.h"
#include "state/dailyoffer/DailyOfferState.h"
#include "state/defs/economy/RewardPackItemInfo.h"
#include "state/links/IEconomyHooks.h"

namespace Velmoran::State {

// The daily offer (save key "daily_offers"): one product, bought at most
// once per daily-bonus day, whose pack rotates through the definitions'
// list from purchase to purchase. Its pack is granted through the
// purchases' pending effects, so a purchase whose window has gone is still
// granted, once.
class DailyOfferController : public Quenzal::State::StateController<DailyOfferController>, public IDailyOffer {
public:
    using StateController::StateController;

    // Sets the purchase effect of the daily product.
    void Init() override;
    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    bool OfferIsReady() const { return !state_.AlreadyBoughtOnDay; }
    static const std::string& GetPurchaseId();
    // An index outside the list becomes 0 first; with no packs at all it throws.
    const RewardPackItemInfo& GetCurOfferReward();
    // The daily product was bought: its pack, then the next one.
    void PurchaseComplete();
    void ResetOfferBoughtState() override;

    const Offers::DailyOfferState& GetState() const { return state_; }

private:
    Offers::DailyOfferState state_;
};

}  // namespace Velmoran::State
