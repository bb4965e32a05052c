#pragma once
#include <optional>

#include "match/flow/LevelContext.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// Shows every path the board recorded since the last time and waits until
// the last item has landed; `forcedStepDuration` gives every step one length
// (swaps, shuffles). Items delivered at an exit are handed to the blockers
// before their last flight is shown.
Engine::Routine AnimateItems(LevelContext& level, std::optional<float> forcedStepDuration = std::nullopt);

// Lets gravity refill the board and shows it.
Engine::Routine RefillAndAnimate(LevelContext& level);

}  // namespace Velmoran::Game::Match
