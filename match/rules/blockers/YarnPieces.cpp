/*
 * Looks up yarn in the eight cells around a position and turns the answers into a bit mask of
 * pieces to show, with row + 1 as up.
 */
#include "match/rules/blockers/YarnPieces.h"

namespace Velmoran::Game::Match {

uint16_t YarnPiecesAt(const BlockerManager& manager, State::Common::PositionInfo pos) {
    const auto yarn = [&](int dCol, int dRow) {
        return manager.HasCellAnomalyAt({pos.Col + dCol, pos.Row + dRow}, [](const CellBlocker& b) { return b.IsYarn(); });
    };
    const bool u = yarn(0, 1), d = yarn(0, -1), r = yarn(1, 0), l = yarn(-1, 0);
    const bool ur = yarn(1, 1), ul = yarn(-1, 1), dr = yarn(1, -1), dl = yarn(-1, -1);
    uint16_t pieces = 0;
    const auto show = [&](bool visible, YarnPiece piece) {
        if (visible) pieces |= piece;
    };
    show(!u, BorderTop);
    show(!d, BorderBot);
    show(!r, BorderRight);
    show(!l, BorderLeft);
    show(!r && !u && !ur, InnerTopRight);
    show(!l && !u && !ul, InnerTopLeft);
    show(!r && !d && !dr, InnerBotRight);
    show(!l && !d && !dl, InnerBotLeft);
    // Outer corners test only the vertical side: yarn at right and upper right with none above
    // shows BorderTop together with OuterTopRight.
    show(ur && !u, OuterTopRight);
    show(ul && !u, OuterTopLeft);
    show(dr && !d, OuterBotRight);
    show(dl && !d, OuterBotLeft);
    return pieces;
}

}  // namespace Velmoran::Game::Match
