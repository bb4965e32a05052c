#pragma once
#include <span>
#include <vector>

#include "common/PositionInfo.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "tutorial/LevelBoardPlace.h"

namespace Velmoran::Game::Tutorial {

// The darkening of the board around some of its cells, built of copies of
// one piece: a piece on each side of the board's current rectangle reaching
// far beyond the screen, then one cell-sized piece on every position of the
// rectangle not in `exclude`, whether the board has a cell there or not.
struct MaskHelpers {
    // World units the side pieces reach beyond the board: past any screen.
    static constexpr float Margin = 40;

    // The pieces are laid out over the board as the main camera shows it,
    // under `parent` (in a screen canvas); the caller owns and destroys them.
    static std::vector<Engine::Ref<Engine::GameObject>> CreateMask(const LevelBoardPlace& board, Engine::GameObject& parent,
                                                                   const Engine::GameObject& pieceTemplate,
                                                                   std::span<const State::Common::PositionInfo> exclude);
};

}  // namespace Velmoran::Game::Tutorial
