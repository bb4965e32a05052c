#pragma once
#include <string>

#include "common/TimeDelta.h"
#include "state/StateController.h"
#include "state/defs/economy/UnlimitedLivesInfo.h"
#include "state/unlimitedlives/UnlimitedLivesState.h"

namespace Velmoran::State {

// The unlimited-lives offer (save key "unlimited_lives_controller"): out of
// lives, without unlimited lives running and with its show condition done,
// the offer opens by itself at map start; closed, it is skipped and opens by
// itself again only once its interval has passed. From its opening by
// itself the map button keeps it for the offer's duration. Its product's
// pack (one reward of unlimited lives, its count the hours) is granted by
// the purchases.
class UnlimitedLivesController : public Quenzal::State::StateController<UnlimitedLivesController> {
public:
    using OffTimer = Quenzal::State::Common::OffTimer;
    using TimeDelta = Quenzal::State::Common::TimeDelta;

    using StateController::StateController;

    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;
    // The variant's spans become the timers' periods; saved.
    void OnDefsChange() override;

    static const UnlimitedLivesInfo& Info();
    bool IsSkipped() const { return state_.IsSkipped; }
    bool IsReadyToForceShowWindow() const;
    static bool TimerIsReady(const OffTimer& timer, TimeDelta cooldown);
    static bool TimerIsReadyAndNotExpired(const OffTimer& timer, TimeDelta cooldown);
    bool MapIconIsReady() const;
    // The skip ends once its interval has passed.
    bool TryResetOffer();
    void ActivateOfferTimer();
    // The offer's window hid: the first closing skips the offer.
    void OnWindowHide();
    TimeDelta GetTimeDifference() const { return state_.ActiveTime.NextTickDelta(); }
    // The map button's countdown; false with a second or less left.
    bool TryGetTimeDifferenceString(std::string& timeString) const;

    // The product's hours; a pack that is empty or not of unlimited lives
    // throws std::runtime_error, a pack of more rewards is logged.
    static int GetUnlimitedLivesCount();
    std::string GetTitleString() const;
    static std::string GetDescriptionString();
    static std::string GetDurationString();

    const UnlimitedLivesState& GetState() const { return state_; }

private:
    UnlimitedLivesState state_;
};

}  // namespace Velmoran::State
