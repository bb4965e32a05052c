/*
 * Lists the rectangles that darken the board, the four sides first and the cells after them. A
 * hole is simply a cell for which no piece is pushed: a 3 by 2 rectangle with one uncovered cell
 * gives 4 + 5 = 9 pieces.
 */
#include "match/view/BoardMask.h"

#include <algorithm>

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

std::vector<Engine::Rect> BoardMask::Pieces(const Field& field, std::span<const PositionInfo> uncovered, float margin) {
    const IntRect rect = field.CurrentRect();
    const float half = Field::CellSize / 2;
    const Engine::Vec2 bl = field.GetCellWorldPos({rect.x, rect.y}) - Engine::Vec2{half, half};
    const Engine::Vec2 tr =
        field.GetCellWorldPos({rect.x + rect.width - 1, rect.y + rect.height - 1}) + Engine::Vec2{half, half};
    // The left and right pieces stop at the board's height while the top and bottom ones run
    // across both margins, so each corner is covered exactly once.
    std::vector<Engine::Rect> pieces{
        Engine::Rect::FromMinMax({bl.x - margin, bl.y}, {bl.x, tr.y}),
        Engine::Rect::FromMinMax({tr.x, bl.y}, {tr.x + margin, tr.y}),
        Engine::Rect::FromMinMax({bl.x - margin, tr.y}, {tr.x + margin, tr.y + margin}),
        Engine::Rect::FromMinMax({bl.x - margin, bl.y - margin}, {tr.x + margin, bl.y}),
    };
    for (int col = rect.x; col < rect.x + rect.width; ++col)
        for (int row = rect.y; row < rect.y + rect.height; ++row) {
            const PositionInfo pos{col, row};
            // Positions outside the rectangle match nothing here and change nothing.
            if (std::find(uncovered.begin(), uncovered.end(), pos) != uncovered.end()) continue;
            const Engine::Vec2 centre = field.GetCellWorldPos(pos);
            pieces.push_back({centre.x - half, centre.y - half, Field::CellSize, Field::CellSize});
        }
    return pieces;
}

}  // namespace Velmoran::Game::Match
