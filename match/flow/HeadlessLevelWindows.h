#pragma once
#include "match/flow/ILevelWindows.h"
#include "match/flow/LevelStarter.h"
#include "platform/Ref.h"

namespace Velmoran::Game::Match {

// The level's windows when the game runs without them (the road, tests, the
// benchmark): the win goes back to the map, the add-moves offer is declined
// (so the loss is recorded and the player goes back to the map), and the
// settings window shows and closes at once.
class HeadlessLevelWindows final : public ILevelWindows {
public:
    // The windows of the level that `level` starts.
    explicit HeadlessLevelWindows(LevelStarter& level) : level_(&level) {}

    void ShowLevelWin(const State::LevelAttemptStats&, const State::Common::PriceInfo&, int) override;
    void ShowAddMoves(const State::LevelAttemptStats&) override;
    void ShowRestartLevel(const std::string&, const std::vector<State::BoosterName>&) override;
    void ShowLevelSettings(std::function<void()> shown) override;

private:
    Engine::Ref<LevelStarter> level_;
};

}  // namespace Velmoran::Game::Match
