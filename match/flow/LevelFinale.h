#pragma once
#include <functional>
#include <string>
#include <vector>

#include "match/flow/GoalCredits.h"
#include "match/flow/ILevelWindows.h"
#include "match/flow/LevelContext.h"
#include "match/flow/PossibleMove.h"
#include "platform/Routine.h"
#include "common/BoosterName.h"
#include "common/PowerupKind.h"

namespace Velmoran::Game::Match {

// The two ends of a level and what follows them. A win turns every move left
// into a final powerup, sets them all off (a tap skips the rest), records the
// win and opens the win window; a loss opens the add-moves offer, which
// either buys moves (the level goes on) or leads to the restart window.
class LevelFinale {
public:
    // `closeSaveBatch` writes the level's held-back saves.
    LevelFinale(LevelContext& level, GoalCredits& credits, PossibleMove& possible, ILevelWindows& windows,
                std::function<void()> closeSaveBatch);

    bool LevelWon() const { return levelWon_; }

    Engine::Routine FinishLevel(bool win);
    // Extra moves, bought for `price` or earned by a video (price 0), with
    // the purchase's bonus powerups.
    void OnSuccessBuyMoves(int movesValue, int price, const std::vector<PowerupKind>& bonusPowerups);
    // Records a still active level as lost and opens the start-level window
    // as a restart.
    void ShowRestartLevelWindow(const std::string& levelName, const std::vector<State::BoosterName>& boosters);

private:
    Engine::Routine WonLevelFinalAnimation();
    Engine::Routine FinalPowerupsAnim(PowerupPlacement finalPowerups, bool& completed);
    Engine::Routine ApplyBonusPowerupsThenUnlockInput(std::vector<PowerupKind> bonusPowerups);
    void TakeFinalMoves(int moves);

    LevelContext* level_;
    GoalCredits* credits_;
    PossibleMove* possible_;
    ILevelWindows* windows_;
    std::function<void()> closeSaveBatch_;
    bool levelWon_ = false;
};

}  // namespace Velmoran::Game::Match
