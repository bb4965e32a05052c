/*
 * Turns a board into rows of characters for tests to compare. The caller passes the function that
 * names each item, so one walk over the field serves several alphabets.
 */
#include "tests/support/match/BoardText.h"

#include <utility>

namespace Testing {

using Velmoran::Game::Match::Board;
using Velmoran::Game::Match::Field;
using Velmoran::Game::Match::FieldItem;

Grid BoardText(const Board& board, ItemLetter letter) {
    const Field& field = board.GetField();
    Grid text;
    // Row 0 is the bottom of the board, so counting down puts the top first: with 7 rows, the
    // first line is row 6.
    for (int row = field.Rows() - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < field.Cols(); ++col) {
            const int cell = field.CellIndexAt({col, row});
            // A negative index means a hole, and the board is not asked for an item there.
            const FieldItem* item = cell < 0 ? nullptr : board.ItemInCell(cell);
            line += cell < 0 ? '#' : item ? letter(board.Kinds().Name(item->Id)) : '.';
        }
        text.push_back(line);
    }
    return text;
}

char ShippedItemChar(const std::string& name) {
    static const std::pair<const char*, char> Chars[] = {
        {"apple", 'A'}, {"pumpkin", 'P'}, {"agaric", 'G'}, {"blackberry", 'B'}, {"raspberry", 'R'},
        {"cake", 'K'}, {"yarn_ball", 'W'}, {"yarn_ball_tied", 'Z'}, {"bomb", 'b'}, {"rocket_h", 'h'},
        {"rocket_v", 'v'}, {"bat", 't'}, {"lamp", 'l'}};
    for (const auto& [kind, c] : Chars)
        if (name == kind) return c;
    return '?';
}

std::string Joined(const Grid& grid) {
    std::string text;
    for (const std::string& line : grid) text += line + "\n";
    return text;
}

}  // namespace Testing
