#pragma once
#include <optional>
#include <string>

#include "common/TimeDelta.h"
#include "platform/Routine.h"
#include "state/StateController.h"
#include "state/defs/economy/TrippleOfferInfo.h"
#include "state/trippleoffer/TrippleOfferState.h"

namespace Velmoran::State {

// The triple offer (save key "tripple_offer_controller"): three cards, one
// free and two paid, whose purchases fill a bar; a full bar gives the main
// reward and the offer starts over. It runs in cycles: shown by itself at a
// map start while its rule holds, active for the definitions' duration, and
// after a close shown by itself again only one force-show interval later,
// which also clears the cards of the earlier cycle. A paid card is granted
// through the purchases' pending effects, also when its window has gone.
class TrippleOfferController : public Quenzal::State::StateController<TrippleOfferController> {
public:
    using OffTimer = Quenzal::State::Common::OffTimer;
    using TimeDelta = Quenzal::State::Common::TimeDelta;

    using StateController::StateController;

    // Sets the purchase effect of every paid card's product.
    void Init() override;
    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    static const TrippleOfferInfo& Info();

    bool ActiveTimerIsReady() const;
    static bool TimerIsReady(const OffTimer& timer, TimeDelta cooldown);
    static TimeDelta GetTimeDifference(const OffTimer& timer) { return timer.NextTickDelta(); }
    // The active period's time left, while more than a second is left.
    bool TryGetTimeDifferenceString(std::string& text) const;
    std::optional<TimeDelta> TimeLeft() const;  // the same unformatted; none at the last second
    // The once-ever extra showing is still to be had: the store is there
    // and the force condition holds.
    bool IsReadyToExtraForceShow() const;
    // The show condition holds, the store is there, and a period runs or
    // the player is out of lives with no unlimited-lives offer to turn to.
    bool IsReadyToForceShowWindow() const;
    // The map button stands while the offer may be shown and a period runs,
    // so it never shows without a timer.
    bool ButtonIsReady() const { return IsReadyToForceShowWindow() && ActiveTimerIsReady(); }
    bool TryResetOffer();
    void ActivateOfferTimer();
    // The extra showing is used up only by an activation that passes.
    bool TryActivateOffer();
    // The map's start-up step: opens the window when the cycle is due and
    // waits until it has hidden.
    Engine::Routine TryForceShow();
    // The window when the store is there, else the no-connection window.
    bool TryOpenWindow();
    // A triple offer window was hidden: the first close of a cycle arms the next.
    void OnWindowHidden();

    // Throws for an unknown id.
    static const OfferElement& GetOfferElementById(const std::string& id);
    bool ElementIsBought(const std::string& id) const;
    float GetProgressBarValue() const;
    bool RewardIsready() const;
    static const RewardPackItemInfo& MainReward() { return Info().MainRewards; }
    // The free card taken or a paid card's purchase granted: its pack, its mark.
    void BuyElement(const OfferElement& element);
    // After the main reward was taken: the marks cleared, the period ended.
    void ResetOfferAfterReward();
    void ResetPurchasedElements();

    const OfferState::Offer& GetState() const { return state_; }

private:
    OfferState::Offer state_;
};

}  // namespace Velmoran::State
