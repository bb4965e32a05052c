#pragma once
#include <functional>
#include <vector>

#include "match/model/Board.h"
#include "match/model/MovesCounter.h"
#include "match/pieces/powerups/IPowerupView.h"
#include "match/pieces/powerups/IWinStreakController.h"
#include "match/rules/powerups/PowerupTimings.h"
#include "match/pieces/powerups/PowerupsGenerator.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// Puts the powerups no match makes on the board, over time: those of the
// start-up boosters and of bought moves one by one, one per move left when
// the level is won (each flying from the moves counter, which counts down as
// they leave), and the reward of a full win-streak dial (flying from the
// dial). The flights run side by side on the host; each sequence ends when
// its last powerup is placed. Which cells and kinds is the generator's.
class PowerupPlacements {
public:
    using Source = IPowerupView::PlacementSource;

    PowerupPlacements(PowerupsGenerator& generator, Board& board, const MovesCounter& moves,
                      IWinStreakController& winStreak, Engine::Component& host, IPowerupView& view)
        : generator_(&generator), board_(&board), moves_(&moves), winStreak_(&winStreak), host_(&host),
          view_(&view), timings_(board.GetTimings()) {}

    // Placed in every level, whether or not matches make powerups.
    Engine::Routine PlaceBonusPowerups(std::vector<PowerupKind> kinds);
    // `finalPowerups` from the generator's CalcFinalPowerups; `takeMoves`
    // takes moves off the counter as each one leaves it. The counter reaches
    // 0 with the last one, even when fewer cells than moves qualified.
    Engine::Routine PlaceFinalPowerups(PowerupMap finalPowerups, std::function<void(int)> takeMoves);
    bool HasWinStreakPowerups() const { return generator_->HasWinStreakPowerups(); }
    // Empties the dial, even when nothing can be placed; takes no move.
    Engine::Routine PlaceWinStreakPowerups();
    // A powerup flies from `source` to `cell` and is placed there.
    Engine::Routine SpawnPowerupFromPos(PowerupKind kind, Source source, int cell);

private:
    void Place(PowerupKind kind, int cell);

    PowerupsGenerator* generator_;
    Board* board_;
    const MovesCounter* moves_;
    IWinStreakController* winStreak_;
    Engine::Component* host_;
    IPowerupView* view_;
    PowerupTimings timings_;
};

}  // namespace Velmoran::Game::Match
