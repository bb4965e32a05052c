#pragma once
#include "match/flow/LevelStarter.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "windows/ILevelFlow.h"

namespace Velmoran::Game::UI {

// The level's starter as the level-flow windows ask it, beside the starter
// on its object: the game binds it to the level-flow outlet while the level
// scene lives. Once the starter is gone it does nothing (an empty goal list).
class StarterLevelFlow final : public Engine::Component, public ILevelFlow {
public:
    void Configure(Match::LevelStarter& starter) { starter_ = &starter; }

    std::vector<Goal> Goals() const override;
    void OnSuccessBuyMoves(int movesValue, int price, const std::vector<Match::PowerupKind>& bonusPowerups) override;
    void ShowRestartLevelWindow(const std::optional<std::vector<State::BoosterName>>& boosters) override;

private:
    Match::LevelStarter* Starter() const;

    Engine::Ref<Match::LevelStarter> starter_;
};

}  // namespace Velmoran::Game::UI
