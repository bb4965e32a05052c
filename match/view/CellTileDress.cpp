/*
 * Works out from a cell's position and neighbour flags which plate, corners and border strips its
 * tile shows. A side without a neighbour gets a strip, which is cut back at an end where the
 * diagonal cell exists, so that it makes room for the concave corner there.
 */
#include "match/view/CellTileDress.h"

namespace Velmoran::Game::Match {

namespace {

// A strip along one side, centred on the outline ring, the tile's full outer length.
constexpr float kStripMiddle = (CellTileDress::InnerSize + (CellTileDress::OuterSize - CellTileDress::InnerSize) / 2) / 2;
// With sizes 1.4 and 1.1 the strip is 0.15 thick and its middle lies 0.625 from the tile's centre.
constexpr float kStripThickness = (CellTileDress::OuterSize - CellTileDress::InnerSize) / 2;

CellTileDress::Border Horizontal(float y, bool shortenLeft, bool shortenRight) {
    constexpr float h = CellTileDress::HalfSizeDelta;
    CellTileDress::Border border{true, {0, y}, {CellTileDress::OuterSize, kStripThickness}};
    // Moving the centre by half of what the size loses keeps the far end in place. With h = 0.215
    // a strip from -0.7 to 0.7 then runs from -0.485 to 0.7.
    if (shortenLeft) border.Center.x += h / 2, border.Size.x -= h;
    if (shortenRight) border.Center.x -= h / 2, border.Size.x -= h;
    return border;
}

CellTileDress::Border Vertical(float x, bool shortenUpper, bool shortenLower) {
    constexpr float h = CellTileDress::HalfSizeDelta;
    CellTileDress::Border border{true, {x, 0}, {kStripThickness, CellTileDress::OuterSize}};
    if (shortenUpper) border.Center.y -= h / 2, border.Size.y -= h;
    if (shortenLower) border.Center.y += h / 2, border.Size.y -= h;
    return border;
}

}  // namespace

CellTileDress CellTileDress::For(State::Common::PositionInfo pos, const CellNeighborsData& n) {
    CellTileDress dress;
    dress.DarkPlate = (pos.Col + pos.Row) % 2 == 0;
    // A concave corner needs the diagonal cell but not the side cell; a convex one needs both
    // sides and the diagonal empty.
    dress.Inner = {n.TopLeft && !n.Left, n.TopRight && !n.Right, n.BotLeft && !n.Left, n.BotRight && !n.Right};
    dress.Outer = {!n.Top && !n.Left && !n.TopLeft, !n.Top && !n.Right && !n.TopRight, !n.Bot && !n.Left && !n.BotLeft,
                   !n.Bot && !n.Right && !n.BotRight};
    if (!n.Top) dress.Top = Horizontal(kStripMiddle, n.TopLeft, n.TopRight);
    if (!n.Bot) dress.Bot = Horizontal(-kStripMiddle, n.BotLeft, n.BotRight);
    if (!n.Left) dress.Left = Vertical(-kStripMiddle, n.TopLeft, n.BotLeft);
    if (!n.Right) dress.Right = Vertical(kStripMiddle, n.TopRight, n.BotRight);
    return dress;
}

}  // namespace Velmoran::Game::Match
