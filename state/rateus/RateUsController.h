#pragma once
#include "common/TimeDelta.h"
#include "state/StateController.h"
#include "state/rateus/RateUsState.h"

namespace Velmoran::State {

// The rate-us prompt (save key "rate_us"): it comes at a map start when a
// placement of the definitions has become due, at most once per placement,
// at least the definitions' pause apart, and never again once the player
// rated the game or refused. A pause of zero never elapses: no prompt.
class RateUsController : public Quenzal::State::StateController<RateUsController> {
public:
    using TimeDelta = Quenzal::State::Common::TimeDelta;
    static constexpr const char* MARKET_URL = "market://details?id=";

    using StateController::StateController;

    void Load(pugi::xml_node node) override;
    // The pause becomes the timer's period; a new timer starts now.
    void PostLoad() override;
    void Save(pugi::xml_node elem) override;

    static TimeDelta MinTimeBetweenPopups();
    // Neither rated nor refused, and a whole pause has gone by.
    bool CanShowPopup();
    bool IsAlreadyRated() const { return state_.AlreadyRated; }
    // Marks every due placement shown in one pass; with any, the pause starts
    // again, the state is saved and RateUs_ShowPopup names the last of them.
    // True when the prompt is to be shown.
    bool TryShowPopup();
    void NeverShowPopupAgain();
    // Rated: saved, RateUs_GoToMarket fired and the store page opened.
    void GoToMarket();

    const RateUs::State& GetState() const { return state_; }

private:
    RateUs::State state_;
};

}  // namespace Velmoran::State
