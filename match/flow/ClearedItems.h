#pragma once
#include <span>
#include <vector>

#include "match/flow/GoalCredits.h"
#include "match/flow/LevelContext.h"
#include "match/flow/LevelSound.h"
#include "match/model/MatchStep.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// Hands the items a match step or an impact took off the board to the goals,
// staggered, with the match sound and, a moment later, a match voice. The
// voices come in shuffled passes without repeats, and a pass never starts
// with the voice that ended the one before.
class ClearedItems {
public:
    ClearedItems(LevelContext& level, GoalCredits& credits) : level_(&level), credits_(&credits) {}

    // Hands the items on in the call; the routine is the cascade's wait
    // after the last of them, also when there was none.
    Engine::Routine Handle(std::span<const MatchedCell> items);
    // Every voice in order, then the match sound.
    void PreloadSounds();

private:
    Engine::Routine PlayVoice();

    LevelContext* level_;
    GoalCredits* credits_;
    std::vector<LevelSound> voicesLeft_;
    LevelSound lastVoice_ = LevelSound::Unknown;
};

}  // namespace Velmoran::Game::Match
