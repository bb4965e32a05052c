#pragma once
#include <optional>
#include <string>

#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "platform/Routine.h"
#include "state/StateController.h"
#include "state/defs/economy/OfferInfo.h"
#include "state/links/IEconomyHooks.h"
#include "state/offers/OfferState.h"

namespace Velmoran::State {

// The chain of timed sale offers (save key "offers"). The first offer starts
// once the player runs short of gold; each runs for its own hours, and once
// it has run out the next one follows on the bought or unbought branch when
// the player is short of gold again, below the offer's threshold or past its
// rest interval. The offer's product is delivered through the purchases'
// pending effects, so a purchase whose window has gone still marks it bought.
//
//   OfferInfo offer;
//   if (OffersController::Instance()->TryGetCurOfferInfo(offer)) ...
class OffersController : public Quenzal::State::StateController<OffersController>, public ILostLevels {
public:
    using StateController::StateController;

    // Sets the purchase effect of every offer's product.
    void Init() override;
    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;
    // Hears failed gold checks from here on.
    void PostLoad() override;
    void Reset() override;

    // The current offer; starts the first or the next one when its rule allows.
    bool TryGetCurOfferInfo(OfferInfo& offer);
    bool OfferIsReady(const OfferInfo& offer) const;
    static bool IsAvailableToPurchase(const OfferInfo& offer);
    bool OfferButtonIsReady();
    // The time left of the current offer, formatted; false and "" when it ran out.
    bool TryGetTimeDifference(std::string& timeString) const;
    // The same unformatted; none when it ran out.
    std::optional<Quenzal::State::Common::TimeDelta> TimeLeft() const;

    void RegisterShortageMoney();
    void RegisterLoseOnLevel() override;
    void ResetRegisterShortageMoneyState();
    void ResetRegisterLoseOnLevel();
    void SetShowedOffer();
    void SetOpenedByUser();
    bool WasOpenedByUser() const { return state_.WasOpenedByUser; }
    // The current offer's product was bought.
    void BuyOffer();

    // The map's start-up step, while no window is open: shows a ready offer
    // once while it is current.
    Engine::Routine TryForceShowOffer();

    // An unknown id throws ("cant find id:<id> in offers dict").
    static const OfferInfo& GetOfferInfo(const std::string& id);
    static const OfferInfo& GetFunFairOfferInfo();
    const OfferInfo& GetNextOfferInfo(const OfferInfo& offer) const;
    bool FanFairOfferIsReady(const OfferInfo& offer) const;
    bool TryActivateNextOffer(const OfferInfo& current, const OfferInfo*& next) const;
    bool OfferTimeoutPeriodExpired() const;
    void UpdateState(const OfferInfo& offer);

    const Offers::OfferState& GetState() const { return state_; }

private:
    void OnNotEnoughBalance(const Tovask::Events::NotEnoughBalance&);
    // The effect of an offer's product: the current offer when it sells it.
    void OnProductBought(const std::string& productId);
    bool IsShortOfGold(const ShowConditions& rule) const;
    void SaveState();

    Offers::OfferState state_;
    Quenzal::Events::Subscription notEnoughBalance_;
};

}  // namespace Velmoran::State
