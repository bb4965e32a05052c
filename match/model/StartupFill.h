#pragma once

namespace Velmoran::Game::Match {

class Board;
class ItemIdGenerator;

// Fills every cell at the level's start without animation: the predefined
// items, then chosen items that complete no line of three and no square,
// then the item blockers. With several sublevels each is filled on its own
// and cells outside every sublevel stay empty.
void InstantStartupFill(Board& board, ItemIdGenerator& ids);

}  // namespace Velmoran::Game::Match
