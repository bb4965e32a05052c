#pragma once
#include <optional>

#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "match/pieces/powerups/IWinStreakController.h"
#include "match/view/WinStreakDialView.h"

namespace Velmoran::Game::Match {

// The win-streak dial's logic: every powerup the player sets off fills it by
// one step, up to the current tier's steps; a full dial pays the tier's
// powerups at the end of the move and empties. The progress is stored in the
// win streak at once, so it runs ahead of the ring the sparks fill.
//
// In a window it plays on its view: the ring shows the stored progress at
// the start, each step sends a spark from the powerup's cell that fills the
// ring when it lands, and emptying turns the ring back. Sparks may land out
// of order (a powerup with a longer delay sends its spark later) or after
// the dial was emptied: the ring never goes back for a spark of an earlier
// step, nor beyond the stored progress.
class WinStreakDial {
public:
    explicit WinStreakDial(IWinStreakController& controller) : controller_(&controller) {}
    WinStreakDial(const WinStreakDial&) = delete;
    WinStreakDial& operator=(const WinStreakDial&) = delete;

    // At level start: with an active streak of a tier the dial counts steps
    // and hears the player's powerups; otherwise it stays at 0 steps and deaf.
    void PostStart();
    // Shows the dial on `view` (null: none) as it stands; the view outlives
    // the dial or is taken away first. `hasAnyPet` puts the nest in the
    // place of a dial that is off.
    void SetView(WinStreakDialView* view, bool hasAnyPet);

    int CurDegrees() const { return controller_->DialProgress(); }
    int DegreesCount() const { return degreesCount_; }
    bool IsListening() const { return static_cast<bool>(powerupActivated_); }
    bool IsEmpty() const { return CurDegrees() <= 0; }
    bool IsReady() const { return degreesCount_ > 0 && CurDegrees() >= degreesCount_; }

    // A powerup went off: the step stored, for the spark to fill the ring to
    // when it lands; none when the dial is full or deaf.
    std::optional<int> OnPowerupActivated();
    // Stores 0; the ring animates back to empty.
    void ResetDegrees();
    // The ring's fill for a step count.
    float CalcAmount(int value) const;

    float MinAmount = 0.0f;
    float MaxAmount = 1.0f;

private:
    void OnPowerupEvent(const Tovask::Events::Level_PowerupActivated& e);
    void OnSparkLanded(int step);

    IWinStreakController* controller_;
    WinStreakDialView* view_ = nullptr;
    int degreesCount_ = 0;
    int shownDegrees_ = 0;  // what the ring shows once its fill has run
    Quenzal::Events::Subscription powerupActivated_;
};

}  // namespace Velmoran::Game::Match
