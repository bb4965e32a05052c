#pragma once
#include <optional>

#include "match/pieces/powerups/IWinStreakController.h"

namespace Velmoran::Game::Match {

// The win-streak dial's logic: every powerup the player sets off fills it by
// one step, up to the current tier's steps; a full dial pays the tier's
// powerups at the end of the move and empties. The progress is stored in the
// win streak at once, so it runs ahead of the ring the sparks fill.
class WinStreakDial {
public:
    explicit WinStreakDial(IWinStreakController& controller) : controller_(&controller) {}

    // At level start: with an active streak of a tier the dial counts steps
    // and hears activations; otherwise it stays at 0 steps and deaf.
    void PostStart();

    int CurDegrees() const { return controller_->DialProgress(); }
    int DegreesCount() const { return degreesCount_; }
    bool IsListening() const { return listening_; }
    bool IsEmpty() const { return CurDegrees() <= 0; }
    bool IsReady() const { return degreesCount_ > 0 && CurDegrees() >= degreesCount_; }

    // A powerup went off: the step stored, for the spark to fill the ring to
    // when it lands; none when the dial is full or deaf.
    std::optional<int> OnPowerupActivated();
    // Stores 0; the ring animates back to empty.
    void ResetDegrees() { controller_->SetDialProgress(0); }
    // The ring's fill for a step count.
    float CalcAmount(int value) const;

    float MinAmount = 0.0f;
    float MaxAmount = 1.0f;

private:
    IWinStreakController* controller_;
    int degreesCount_ = 0;
    bool listening_ = false;
};

}  // namespace Velmoran::Game::Match
