#pragma once

namespace Velmoran::Game::Match {

// How an item gets from one place to the next on its recorded path.
enum class PathStepKind {
    Fall,      // straight along the cell's gravity
    Portal,    // through the From cell's portal: out at its far edge, in at To's near edge
    Slide,     // diagonally past an obstacle
    Spawn,     // from the spawn point's place (From, one step against gravity) into its cell
    Delivery,  // off the board, half a cell beyond the exit cell From along its gravity
    Swap,      // exchanged with another item (swap or shuffle)
    Appear,    // made in its cell, From and To both that cell
};

}  // namespace Velmoran::Game::Match
