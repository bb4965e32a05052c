/*
 * Picks the pictures that join neighbouring cells, from the neighbour flags alone and without any
 * state. The straight neighbours give the index of the main look, and all eight give the corner
 * patches.
 */
#include "match/view/NeighborLooks.h"

namespace Velmoran::Game::Match {

int ChangeSpriteByNeighbors::SpriteIndex(bool up, bool right, bool down, bool left) {
    // Each flag counts as 0 or 1, so the index runs from 0 to 15; up and down together give 8 + 2
    // = 10.
    return 8 * up + 4 * right + 2 * down + left;
}

std::optional<int> ChangeSpriteByNeighbors::GetSprite(const NeighborFlags& n, int spriteCount) {
    const int index = SpriteIndex(n.up, n.right, n.down, n.left);
    // With 10 sprites the valid indices are 0 to 9, so index 10 gives none.
    if (index < spriteCount) return index;
    return std::nullopt;
}

CellDiagonalPatches::Patches CellDiagonalPatches::Choose(const NeighborFlags& n) {
    // All four patches start empty, and a combination not named below leaves its corner hidden.
    Patches p;
    if (n.upLeft) {
        // All three cells round this corner are filled, so the block is solid there.
        if (n.up && n.left) p.upLeft = "middle";
    } else if (n.up && n.left) {
        p.upLeft = "corner_rd";
    }
    // The corners follow different rules, so one cannot be derived by mirroring another: here a
    // filled diagonal gives no patch at all.
    if (!n.upRight) {
        if (n.up && n.right) p.upRight = "corner_dl";
        else if (n.right && !n.up) p.upRight = "row_u";
    }
    if (n.downLeft) {
        // The two cells touch only at this corner.
        if (!n.down && !n.left) p.downLeft = "cross_01";
    } else if (n.down && n.left) {
        p.downLeft = "corner_ur";
    } else if (n.down) {
        p.downLeft = "row_l";
    } else if (n.left) {
        p.downLeft = "row_d";
    }
    if (n.downRight) {
        if (!n.down && !n.right) p.downRight = "cross_02";
    } else if (n.down && n.right) {
        p.downRight = "corner_ul";
    } else if (n.down) {
        p.downRight = "row_r";
    }
    return p;
}

}  // namespace Velmoran::Game::Match
