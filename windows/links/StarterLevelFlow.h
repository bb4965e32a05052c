#pragma once
#include "windows/ILevelFlow.h"

namespace Velmoran::Game::UI {

// The running level's starter as the level-flow windows ask it; nothing
// (and an empty goal list) while no level scene runs.
class StarterLevelFlow final : public ILevelFlow {
public:
    std::vector<Goal> Goals() const override;
    void OnSuccessBuyMoves(int movesValue, int price, const std::vector<Match::PowerupKind>& bonusPowerups) override;
    void ShowRestartLevelWindow(const std::optional<std::vector<State::BoosterName>>& boosters) override;
};

}  // namespace Velmoran::Game::UI
