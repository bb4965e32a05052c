#pragma once
#include <optional>
#include <string_view>

namespace Velmoran::Game::Match {

// Which of a blocker cell's neighbours hold a blocker of its own family.
struct NeighborFlags {
    bool up = false, down = false, left = false, right = false;
    bool upLeft = false, upRight = false, downLeft = false, downRight = false;
};

// The jelly's joined outline: one of sixteen looks by its four orthogonal
// neighbours, index 8 x up + 4 x right + 2 x down + left.
namespace ChangeSpriteByNeighbors {
int SpriteIndex(bool up, bool right, bool down, bool left);
// The index, or none when the template has fewer looks than that.
std::optional<int> GetSprite(const NeighborFlags& n, int spriteCount);
}  // namespace ChangeSpriteByNeighbors

// The jelly's joins at its four corners, chosen from all eight neighbours;
// a patch without a picture is hidden.
namespace CellDiagonalPatches {
struct Patches {
    std::optional<std::string_view> upLeft, upRight, downLeft, downRight;
};
Patches Choose(const NeighborFlags& n);
}  // namespace CellDiagonalPatches

}  // namespace Velmoran::Game::Match
