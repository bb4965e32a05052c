/*
 * Wires powerup targeting to a text-built blocker board and draws lists of positions as grids.
 * Goals enter the level's definitions first, then the goal, id, spreading and impact objects are
 * built over that one board, and targeting takes them all.
 */
#include "tests/support/match/PowerupBoard.h"

#include <algorithm>

namespace Testing {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

BlockerBoard& PowerupBoard::WithGoals(BlockerBoard& board, const std::vector<std::string>& goals) {
    for (const std::string& id : goals) {
        // A prefix test picks the goal list: "cell_x" counts as an anomaly to break, while "A"
        // counts as an item to match.
        if (id.rfind("cell_", 0) == 0 || id.rfind("goal_", 0) == 0 || id.rfind("item_", 0) == 0) {
            Velmoran::State::BreakAnomalyGoalInfo goal;
            goal.AnomalyId = id;
            goal.Count = 10;
            board.level().CommonGoals.BreakAnomalies.push_back(goal);
        } else {
            Velmoran::State::MatchItemGoalInfo goal;
            goal.ItemId = id;
            goal.Count = 10;
            board.level().CommonGoals.MatchItems.push_back(goal);
        }
    }
    return board;
}

PowerupBoard::PowerupBoard(const Grid& grid, std::vector<std::string> goals, unsigned seed)
    : board_(grid, seed),
      goals_(WithGoals(board_, goals).level()),
      ids_(board_.board(), nullptr),
      spreading_(board_.blockers(), board_.goals()),
      impacted_(board_.blockers()),
      targeting_(board_.board(), board_.blockers(), spreading_, goals_, ids_, impacted_) {}

Grid PowerupBoard::Marked(const std::vector<PositionInfo>& positions) {
    const Field& field = board_.board().GetField();
    Grid shape;
    for (int row = field.Rows() - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < field.Cols(); ++col) line += field.HasWayCell({col, row}) ? '.' : '#';
        shape.push_back(line);
    }
    return MarkedOn(shape, positions);
}

Grid MarkedOn(const Grid& shape, const std::vector<PositionInfo>& positions) {
    Grid marked = shape;
    const int rows = static_cast<int>(shape.size());
    for (PositionInfo pos : positions) {
        const int r = rows - 1 - pos.Row;
        if (r < 0 || r >= rows || pos.Col < 0 || pos.Col >= static_cast<int>(shape[r].size())) continue;
        char& c = marked[static_cast<std::size_t>(r)][static_cast<std::size_t>(pos.Col)];
        c = c == '#' ? '!' : 'x';
    }
    return marked;
}

}  // namespace Testing
