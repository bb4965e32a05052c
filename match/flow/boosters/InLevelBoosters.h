#pragma once
#include <optional>
#include <vector>

#include "match/flow/boosters/BoosterButton.h"
#include "match/flow/boosters/IBoosterView.h"
#include "platform/Ref.h"
#include "common/BoosterName.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// Which in-level booster is armed, if any. A button's click arms its booster
// (the armed booster's own button disarms it); while one is armed the board
// is dark around its cells, the tip explains the booster, every button is
// hidden and the booster's use animation waits at its start point. A tap on
// the overlay disarms; a tap on a cell applies it (the level starter's job)
// and then disarms. Arming and disarming each fire their event.
class InLevelBoosters {
public:
    explicit InLevelBoosters(IBoosterView& view) : view_(&view) {}
    ~InLevelBoosters();
    InLevelBoosters(const InLevelBoosters&) = delete;
    InLevelBoosters& operator=(const InLevelBoosters&) = delete;

    // Listens to the clicks of the level's buttons.
    void Init(std::vector<BoosterButton*> buttons);

    bool HasActive() const { return current_.has_value(); }
    std::optional<State::BoosterName> Current() const { return current_; }

    void BoosterButtonClick(BoosterButton& button);
    void ActivateBooster(State::BoosterName booster);
    void DeactivateCurrentBooster();
    // A tap on the dark overlay.
    void OnOverlayClicked() { DeactivateCurrentBooster(); }
    void SetAllButtonsVisible(bool visible);
    // Plays the armed booster's use animation at the cell, which then ends by
    // itself; the seconds until the impact, 0 without an animation.
    float PlayUseAnimation(State::Common::PositionInfo cell);
    // Hides the overlay at once and leaves the booster armed.
    void ForceHideVorlisk() { view_->InstantHideOverlay(); }

private:
    struct Subscription {
        Engine::Ref<BoosterButton> button;
        int token = 0;
    };

    IBoosterView* view_;
    std::vector<Subscription> buttons_;
    std::optional<State::BoosterName> current_;
    bool animationPrepared_ = false;
};

}  // namespace Velmoran::Game::Match
