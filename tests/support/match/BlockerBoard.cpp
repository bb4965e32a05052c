/*
 * Turns a grid of text into a working board with blockers, and the board back into text. The
 * constructor fills in the definitions, builds the level from the cell letters, creates the board
 * with its blocker manager and finally places the items. Text() reads the live board through the
 * same letter tables, so a test can compare grids before and after a move. In a token the first
 * character is the item, "." for none or "#" for no cell, and the others are blockers.
 */
#include "tests/support/match/BlockerBoard.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Testing {

using namespace Velmoran::Game::Match;
using Velmoran::State::AnomalyInfo;
using Velmoran::State::Common::PositionInfo;

namespace {

// The first character of a token is looked up only here, so its letters may recur among the
// blockers: in "CC" the first is item C and the second a chain. Item and cell blockers share the
// rest of the token, so those two tables must have no letter in common.
const std::pair<char, const char*> Items[] = {{'A', "A"}, {'B', "B"}, {'C', "C"}, {'D', "D"}, {'E', "E"},
                                              {'W', "yarn_ball"}, {'b', "bomb"}, {'h', "rocket_h"}, {'v', "rocket_v"},
                                              {'t', "bat"}, {'l', "lamp"}};
const std::pair<char, const char*> ItemBlockers[] = {{'u', "item_bubble"}, {'y', "item_yarn_ball"},
                                                     {'z', "item_yarn_ball_tied"}, {'k', "item_cake"},
                                                     {'a', "item_animal"}, {'n', "item_button"}};
const std::pair<char, const char*> CellBlockers[] = {
    {'I', "cell_ice"},   {'2', "cell_ice_2"},        {'X', "cell_box"},         {'C', "cell_chain"},
    {'J', "cell_jelly"}, {'L', "cell_leaf"},         {'D', "cell_dirty"},       {'Y', "cell_yarn"},
    {'B', "cell_bear_2x1"}, {'H', "cell_chest"},     {'Q', "cell_chest_closed"}, {'R', "cell_chest_locked"},
    {'P', "cell_candy1"}, {'S', "cell_candy2"},      {'T', "cell_candy3"}};

// Gives null for an unknown character, and the callers differ: an unknown item throws, while an
// unknown blocker letter is skipped.
template <std::size_t N>
const char* NameOf(const std::pair<char, const char*> (&table)[N], char c) {
    for (const auto& [ch, name] : table)
        if (ch == c) return name;
    return nullptr;
}

// A name missing from the table becomes "?", so it shows up in the text instead of vanishing.
template <std::size_t N>
char CharOf(const std::pair<char, const char*> (&table)[N], const std::string& name) {
    for (const auto& [ch, n] : table)
        if (name == n) return ch;
    return '?';
}

// Bottom to top: lockers above what they lock, the lids above the candies
// and the candies above the chest.
const char* const BreakOrder[] = {"cell_bear_2x1", "cell_chest", "cell_dirty", "cell_jelly", "cell_leaf",
                                  "item_cake", "item_animal", "item_bubble", "item_button", "item_yarn_ball",
                                  "item_yarn_ball_tied", "cell_yarn", "cell_candy1", "cell_candy2", "cell_candy3",
                                  "cell_box", "cell_chain", "cell_ice", "cell_ice_2", "cell_chest_closed",
                                  "cell_chest_locked"};

void Define(Velmoran::State::CommonInfo& common, AnomalyInfo info) {
    // Copied first, because info is moved away in the same call that needs its id as the key.
    std::string id = info.Id;
    common.Anomalies.Set(id, std::move(info));
}

AnomalyInfo Def(const char* id, bool canContain, bool cellLocker = false, bool itemLocker = false,
                const char* next = "") {
    AnomalyInfo info(id);
    info.CanContainItem = canContain;
    info.IsCellLocker = cellLocker;
    info.IsItemLocker = itemLocker;
    info.SpawnCellAnomalyId = next;
    return info;
}

// Splits on any run of blanks, so grids may be aligned freely.
std::vector<std::vector<std::string>> Tokens(const Grid& grid) {
    std::vector<std::vector<std::string>> cells;
    for (const std::string& line : grid) {
        std::istringstream in(line);
        std::vector<std::string> row;
        for (std::string token; in >> token;) row.push_back(token);
        cells.push_back(row);
    }
    return cells;
}

}  // namespace

void RecordingGoals::Place(const ItemBlocker& blocker, ItemHandle) {
    // Kinds and Templates must be set before the first call; BlockerBoard does so at the end of
    // its constructor. A blocker without a template is recorded under its kind name.
    const ItemBlockerTemplate* templ = Templates->FindItem(Kinds->Name(blocker.Id));
    Placed.push_back(templ != nullptr ? templ->GoalId : Kinds->Name(blocker.Id));
}

int RecordingGoals::Count(const std::string& goalId) const {
    return static_cast<int>(std::count(Placed.begin(), Placed.end(), goalId));
}

// Leaves single spaces between tokens, as Text() writes them, so that an aligned grid can be
// compared with the result.
Grid Normalized(const Grid& grid) {
    Grid result;
    for (const auto& row : Tokens(grid)) {
        std::string line;
        for (const std::string& token : row) line += (line.empty() ? "" : " ") + token;
        result.push_back(line);
    }
    return result;
}

// The same seed gives the board the same random sequence, which keeps a test repeatable.
BlockerBoard::BlockerBoard(const Grid& grid, unsigned seed) : templates_(BlockerTemplates::Shipped()), random_(seed) {
    templates_.Add(ItemBlockerTemplate{"item_animal", ItemBlockerType::Animal, "goal_animal", ""});
    templates_.Add(ItemBlockerTemplate{"item_button", ItemBlockerType::Button, "goal_button", ""});
    for (const char* id : BreakOrder) common_.AnomaliesBreakOrder.emplace_back(id);
    Define(common_, Def("cell_ice", false, true));
    // The last argument names the anomaly to spawn in its place, which makes layers: cell_ice_2
    // leads to cell_ice, and below cell_chest_locked leads to cell_chest_closed and that to
    // cell_chest.
    Define(common_, Def("cell_ice_2", false, true, false, "cell_ice"));
    Define(common_, Def("cell_box", false, true));
    Define(common_, Def("cell_chain", true, false, true));
    for (const char* id : {"cell_jelly", "cell_leaf", "cell_dirty", "cell_yarn", "cell_bear_2x1"})
        Define(common_, Def(id, true));
    Define(common_, Def("cell_chest", false));
    for (const char* id : {"cell_candy1", "cell_candy2", "cell_candy3"}) Define(common_, Def(id, false, true));
    Define(common_, Def("cell_chest_closed", false, true, false, "cell_chest"));
    Define(common_, Def("cell_chest_locked", false, true, false, "cell_chest_closed"));
    for (const char* id : {"item_bubble", "item_animal", "item_button"}) Define(common_, Def(id, false));
    AnomalyInfo cake("item_cake");
    cake.IsDeliveryTarget = true;
    Define(common_, cake);
    AnomalyInfo ball("item_yarn_ball");
    // The offsets are the four direct neighbours: right, left, above and below, as rows count
    // upwards.
    for (const auto& [col, row] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        Velmoran::State::AnomalySpawnInfo spawn;
        spawn.Id = "cell_yarn";
        spawn.Delay = 0.1f;
        spawn.Offset = PositionInfo{col, row};
        ball.SpawnCellAnomalies.push_back(spawn);
    }
    Define(common_, ball);
    AnomalyInfo tied("item_yarn_ball_tied");
    tied.SpawnItemId = "yarn_ball";
    Define(common_, tied);
    for (const char* colour : {"A", "B", "C", "D", "E"}) {
        Velmoran::State::FieldItemInfo item(colour);
        item.CanAppearInBowler = true;
        common_.FieldItems.Set(item.Id, item);
    }
    Velmoran::State::FieldItemInfo yarnBall("yarn_ball");
    // The item carries its blocker with it, and the tied ball above names this item as its spawn.
    // The two definitions thus refer to each other by id.
    yarnBall.EmbeddedAnomaly = "item_yarn_ball";
    common_.FieldItems.Set(yarnBall.Id, yarnBall);

    const auto cells = Tokens(grid);
    // The order matters from here on: the spawn table and the board take the finished level and
    // kinds, the manager is installed on the board, and the items need a board to be created on.
    BuildLevel(cells);
    kinds_ = ItemKinds::FromDefs(common_);
    templates_.RegisterItemBlockers(kinds_, common_);
    table_ = std::make_unique<SpawnTable>(level_, kinds_);
    board_ = std::make_unique<Board>(level_, field_, kinds_, *table_, random_);
    auto heard = std::make_unique<HeardBlockers>();
    // The plain pointer is taken before the move, since the manager then owns the object.
    heard_ = heard.get();
    manager_ = &BlockerManager::InstallOn(*board_, templates_, common_, std::move(heard));
    PlaceItems(cells);
    goals_.Kinds = &kinds_;
    goals_.Templates = &templates_;
}

void BlockerBoard::BuildLevel(const std::vector<std::vector<std::string>>& cells) {
    const int rows = static_cast<int>(cells.size());
    // The first row sets the width, so every other row needs at least as many tokens. An empty
    // grid gives a field of no size.
    const int cols = rows == 0 ? 0 : static_cast<int>(cells.front().size());
    field_.Id = "blocker_field";
    field_.Cols = cols;
    field_.Rows = rows;
    level_.Name = "blocker_level";
    level_.FieldId = field_.Id;
    for (const char* colour : {"A", "B", "C", "D", "E"}) {
        Velmoran::State::ItemSpawnInfo spawn;
        spawn.Id = colour;
        level_.Settings.FieldItems.push_back(spawn);
    }
    for (int r = 0; r < rows; ++r) {
        // The text starts with the top row while the field counts from the bottom: of three lines,
        // the first is row 2.
        const int row = rows - 1 - r;
        for (int col = 0; col < cols; ++col) {
            const std::string& token = cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
            if (token[0] == '#') continue;
            Velmoran::State::CellInfo cell;
            cell.Pos = {col, row};
            field_.Cells.push_back(cell);
            // Only cells of the top row spawn items, so a "#" there leaves its column without a
            // spawn.
            if (row == rows - 1) field_.Spawns.push_back(cell.Pos);
            // Bottom layer first, so that blockers of one break order stack as written.
            for (auto c = token.rbegin(); c + 1 != token.rend(); ++c)
                if (const char* id = NameOf(CellBlockers, *c)) {
                    Velmoran::State::CellAnomalyInfo info;
                    info.Id = id;
                    info.Pos = cell.Pos;
                    level_.Anomalies.CellAnomalies.push_back(info);
                }
        }
    }
}

// Needs the board, and reads the same tokens as BuildLevel with the same flip of rows. A "#" has
// no way cell and a "." stays empty.
void BlockerBoard::PlaceItems(const std::vector<std::vector<std::string>>& cells) {
    Field& field = board_->GetField();
    for (int r = 0; r < field.Rows(); ++r) {
        for (int col = 0; col < field.Cols(); ++col) {
            const std::string& token = cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
            WayCell* cell = field.TryGetWayCell({col, field.Rows() - 1 - r});
            if (cell == nullptr || token[0] == '.') continue;
            const char* name = NameOf(Items, token[0]);
            if (name == nullptr) throw std::invalid_argument("unknown item character in " + token);
            cell->CurrentItem = board_->CreateItem(kinds_.Find(name));
            FieldItem& item = *board_->Item(cell->CurrentItem);
            // Cell blocker letters find no name here, as BuildLevel has dealt with them: in "AuX"
            // only u counts. An item takes one blocker, so a second letter is ignored.
            for (char c : token.substr(1))
                if (const char* blocker = NameOf(ItemBlockers, c); blocker != nullptr && !item.Blocker)
                    item.AttachItemBlocker(board_->MakeItemBlocker(kinds_.Find(blocker)), blocker);
        }
    }
}

Grid BlockerBoard::Text() const {
    const Field& field = board_->GetField();
    Grid text;
    // Goes from the top row down, so the result reads like the grid passed in. The item blocker is
    // written before the cell blockers whatever the input order, so "AXu" comes back as "AuX".
    for (int row = field.Rows() - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < field.Cols(); ++col) {
            std::string token;
            const PositionInfo pos{col, row};
            if (!field.HasWayCell(pos)) {
                token = "#";
            } else {
                const FieldItem* item = board_->TryGetItemAt(pos);
                token = item == nullptr ? "." : std::string(1, CharOf(Items, kinds_.Name(item->Id)));
                if (item != nullptr && item->Blocker) token += CharOf(ItemBlockers, kinds_.Name(item->Blocker->Id));
                // A blocker is written only at its own position, so one that the stack of another
                // cell also reports is not repeated there.
                for (CellBlockerHandle h : manager_->StackAt(pos))
                    if (const CellBlocker& b = *manager_->Get(h); b.Pos == pos) token += CharOf(CellBlockers, b.Id());
            }
            line += (line.empty() ? "" : " ") + token;
        }
        text.push_back(line);
    }
    return text;
}

ItemHandle BlockerBoard::ItemAt(int col, int row) const { return board_->ItemHandleAt({col, row}); }

CellBlockerHandle BlockerBoard::TopHandle(int col, int row) const {
    return manager_->TryGetPrimaryCellAnomalyAt({col, row});
}

CellBlocker* BlockerBoard::Top(int col, int row) { return manager_->Get(TopHandle(col, row)); }

}  // namespace Testing
