#pragma once
#include "match/flow/ILevelWindows.h"

namespace Velmoran::Game::UI {

// The game windows the level opens: the win, the out-of-moves offer, the
// restart (the start-level window again), the level settings and the win
// streak; while any window is up the board waits.
class LevelWindows final : public Match::ILevelWindows {
public:
    void ShowLevelWin(const State::LevelAttemptStats& stats, const State::Common::PriceInfo& balanceBefore,
                      int starsBefore) override;
    void ShowAddMoves(const State::LevelAttemptStats& stats) override;
    void ShowRestartLevel(const std::string& levelName, const std::vector<State::BoosterName>& boosters) override;
    void ShowBuyBooster(State::BoosterName booster) override;
    void ShowLevelSettings(std::function<void()> shown) override;
    void ShowWinStreak() override;
    bool HasWindows() const override;
    void HideTopWindowByBackKey() override;
};

// The one the game's level scenes are given.
Match::ILevelWindows& GameLevelWindows();

}  // namespace Velmoran::Game::UI
