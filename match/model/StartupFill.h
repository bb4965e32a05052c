#pragma once

namespace Velmoran::Game::Match {

class Board;
class ItemIdGenerator;

// Fills every cell at the level's start without animation: the predefined
// items, then chosen items that complete no line of three and no square,
// then the item blockers. With several sublevels each is filled on its own
// and cells outside every sublevel stay empty.
void InstantStartupFill(Board& board, ItemIdGenerator& ids);

// The last resort when neither a shuffle nor a bomb can give the player a
// move: the free items of the current cells (unlimited ids, no blocker, no
// powerup, free to leave their cells) are made afresh without ready
// matches, up to ten times, until a move exists. Each new item's path is one
// step where it appears. False (and logged) when no fill gave a move.
bool RefillFreeCellsAfresh(Board& board, ItemIdGenerator& ids);

}  // namespace Velmoran::Game::Match
