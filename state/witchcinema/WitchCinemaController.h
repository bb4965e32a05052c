#pragma once
#include "core/utils/DateTime.h"
#include "state/StateController.h"
#include "common/TimeDelta.h"
#include "state/defs/economy/SingleRewardItemInfo.h"
#include "state/defs/services/WitchCinemaInfo.h"
#include "state/witchcinema/WitchCinemaState.h"

namespace Velmoran::State {

// The witch cinema (save key "witch_cinema"): a chain of five rewarded
// videos, each earning its step's reward. Between two videos runs the
// variant's per-video cooldown; after the fifth the chain starts over after
// the variant's chain cooldown, or else at the next local midnight. The
// cinema counts as open while at most one per-video cooldown is left, and a
// video can be watched once its cooldown is over (a second early counts).
class WitchCinemaController : public Quenzal::State::StateController<WitchCinemaController> {
public:
    using TimeDelta = Quenzal::State::Common::TimeDelta;
    static constexpr int MAX_VIEWS = 5;
    static constexpr const char* SOURCE = "cinema_reward";

    using StateController::StateController;

    void Load(pugi::xml_node node) override;
    // The variant's per-video cooldown becomes the timer's period.
    void PostLoad() override;
    void OnDefsChange() override;
    void Save(pugi::xml_node elem) override;

    // The variant in use, asked of the definitions every time.
    static const WitchCinemaInfo& Info();
    TimeDelta Cooldown() const { return Info().NextCinemaCooldown; }
    int CurrentViews() const { return state_.ViewsInChain; }
    // The step's reward; a step without one is logged and gives one life.
    SingleRewardItemInfo GetRewardInfo(int index) const;

    // A video of the chain was watched to its end: its step's reward granted,
    // counted, announced (WitchCinemaViewsChange) and the next one timed, all
    // in one save; the chain window only shows the reward flying.
    void OnAdWatched();

    TimeDelta GetTimeDifference() const { return state_.CooldownTimer.NextTickDelta(); }
    bool TimerIsReady() const;
    bool CinemaIsReady() const;
    Quenzal::Utils::DateTime GetLastOpenTime() const { return state_.LastOpen; }

    // The chain window showed, and closed (from then on it opens only when asked).
    void OnWindowShown();
    void OnWindowClosed();

    const WitchCinema::WitchCinemaState& GetState() const { return state_; }

private:
    void ApplyPeriod();
    void Grant(const SingleRewardItemInfo& reward);

    WitchCinema::WitchCinemaState state_;
};

}  // namespace Velmoran::State
