/*
 * Builds a playable board from a text grid or a ready field. The constructor settles the field
 * first, then fills the level and common definitions, and only then creates the kinds, spawn
 * table, board and id generator, each from the ones before. Place comes last and sets the items by
 * character, and Text reads them back through the same table of names.
 */
#include "tests/support/match/TestBoard.h"

#include <stdexcept>

namespace Testing {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

namespace {
// ItemChar and ItemName both search this table, so an item added here can be both written and
// read.
const std::pair<char, const char*> Names[] = {{'A', "A"}, {'B', "B"}, {'C', "C"}, {'D', "D"}, {'E', "E"},
                                              {'F', "F"}, {'K', "K"}, {'N', "N"}, {'b', "bomb"}, {'h', "rocket_h"},
                                              {'v', "rocket_v"}, {'t', "bat"}, {'l', "lamp"}};

Direction GravityOf(char c) {
    switch (c) {
        case '^': return Direction::UP;
        case '<': return Direction::LEFT;
        case '>': return Direction::RIGHT;
        // 'v' lands here, and so does the '#' of a hole.
        default: return Direction::DOWN;
    }
}
}  // namespace

Velmoran::State::SublevelInfo Sublevel(int col, int row, int width, int height) {
    Velmoran::State::SublevelInfo sublevel;
    sublevel.Pos = {col, row};
    sublevel.Width = width;
    sublevel.Height = height;
    return sublevel;
}

char ItemChar(const std::string& name) {
    for (const auto& [c, n] : Names)
        if (name == n) return c;
    return '?';
}

std::string ItemName(char c) {
    for (const auto& [ch, n] : Names)
        if (ch == c) return n;
    // A mistyped grid stops the test here, whereas ItemChar answers '?' for a name it does not
    // know.
    throw std::invalid_argument(std::string("unknown item character ") + c);
}

TestBoard::TestBoard(Setup setup) : random_(setup.seed) {
    if (setup.field != nullptr) {
        field_ = *setup.field;
        // The given shape is replaced by dots of the field's size, so the closing Place has a
        // character for every position and puts no items in.
        setup.shape.assign(static_cast<std::size_t>(field_.Rows), std::string(static_cast<std::size_t>(field_.Cols), '.'));
    }
    const int rows = static_cast<int>(setup.shape.size());
    const int cols = rows == 0 ? 0 : static_cast<int>(setup.shape.front().size());
    if (setup.field == nullptr) BuildField(setup, cols, rows);

    level_.Name = "test_level";
    level_.FieldId = field_.Id;
    level_.Settings.MovesCount = 20;
    level_.Sublevels = setup.sublevels;
    level_.Settings.FieldItems = setup.spawnTable;
    // A given spawn table wins; spawnIds is read only when the table is empty.
    if (setup.spawnTable.empty()) {
        for (const std::string& id : setup.spawnIds) {
            Velmoran::State::ItemSpawnInfo spawn;
            spawn.Id = id;
            level_.Settings.FieldItems.push_back(spawn);
        }
    }
    const auto& layout = setup.layout;
    if (!layout.Field.empty() || !layout.Spawn.empty() || !layout.ItemAnomalies.empty())
        level_.StartItems.push_back(layout);

    // The cake item K names this anomaly as its embedded one, so both are defined under the same
    // id.
    Velmoran::State::AnomalyInfo cake("item_cake");
    cake.IsDeliveryTarget = true;
    common_.Anomalies.Set(cake.Id, cake);
    for (const char* colour : {"A", "B", "C", "D", "E", "F"}) {
        Velmoran::State::FieldItemInfo item(colour);
        item.CanAppearInBowler = true;
        common_.FieldItems.Set(item.Id, item);
    }
    common_.FieldItems.Set("N", Velmoran::State::FieldItemInfo("N"));
    Velmoran::State::FieldItemInfo cakeItem("K");
    cakeItem.EmbeddedAnomaly = "item_cake";
    common_.FieldItems.Set(cakeItem.Id, cakeItem);

    // The kinds are read from common_, so every definition above must be set by now. The table
    // needs the kinds, and the board needs both.
    kinds_ = ItemKinds::FromDefs(common_);
    table_ = std::make_unique<SpawnTable>(level_, kinds_);
    board_ = std::make_unique<Board>(level_, field_, kinds_, *table_, random_);
    ids_ = std::make_unique<ItemIdGenerator>(*board_, nullptr);
    Place(setup.shape);
}

void TestBoard::BuildField(const Setup& setup, int cols, int rows) {
    field_.Id = "test_field";
    field_.Cols = cols;
    field_.Rows = rows;
    for (int r = 0; r < rows; ++r) {
        const int row = rows - 1 - r;
        for (int col = 0; col < cols; ++col) {
            if (setup.shape[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)] == '#') continue;
            Velmoran::State::CellInfo cell;
            cell.Pos = {col, row};
            // A gravity grid that is not empty is indexed like the shape, so it needs the same
            // number of lines and columns.
            if (!setup.gravity.empty())
                cell.Gravity = GravityOf(setup.gravity[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]);
            // The search does not stop at a match, so if two pairs start from one cell, the later
            // one stays.
            for (const auto& [from, to] : setup.portals)
                if (from == cell.Pos) cell.Portal = to;
            field_.Cells.push_back(cell);
        }
    }
    // noSpawns tells a field meant to have no spawns from one that left the list empty and wants
    // the default. By default, each column whose top position is not a hole spawns there.
    if (!setup.spawns.empty() || setup.noSpawns) {
        field_.Spawns = setup.spawns;
    } else {
        for (int col = 0; col < cols; ++col)
            if (setup.shape.front()[static_cast<std::size_t>(col)] != '#') field_.Spawns.push_back({col, rows - 1});
    }
    field_.Destinations = setup.destinations;
}

void TestBoard::Place(const Grid& items) {
    Field& field = board_->GetField();
    for (int r = 0; r < field.Rows(); ++r) {
        for (int col = 0; col < field.Cols(); ++col) {
            // The grid is read by the field's size, so it must have at least that many lines and
            // columns. Characters over holes are ignored.
            const char c = items[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)];
            WayCell* cell = field.TryGetWayCell({col, field.Rows() - 1 - r});
            if (cell == nullptr) continue;
            // The old item leaves the cell and is destroyed before the new one is made, so '.'
            // empties the cell.
            board_->Items().Destroy(cell->TakeItem());
            if (c != '.' && c != '#') cell->CurrentItem = board_->CreateItem(kinds_.Find(ItemName(c)));
        }
    }
}

Grid TestBoard::Text() const { return BoardText(*board_, ItemChar); }

}  // namespace Testing
