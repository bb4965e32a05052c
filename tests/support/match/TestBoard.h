#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/model/Board.h"
#include "match/model/ItemIdGenerator.h"
#include "state/defs/common/CommonInfo.h"
#include "state/defs/field/LevelFieldInfo.h"
#include "state/defs/level/LevelInfo.h"
#include "tests/support/match/BoardText.h"

namespace Testing {

// Boards written as text, top row first, one character per frame position:
//   #  a hole (no cell)         .  an empty cell
//   A..F  colour items           K  a cake (rides a delivery blocker)
//   N  an item that is no ordinary colour
//   b bomb, h rocket_h, v rocket_v, t bat, l lamp
// Gravity grids use v ^ < > per cell (# for holes).

// One level's definitions and its board model, built from text.
class TestBoard {
public:
    struct Setup {
        Grid shape{};
        const Velmoran::State::LevelFieldInfo* field = nullptr;  // a shipped field instead of the shape's                  // the cells and what stands in them
        Grid gravity{};                // optional; DOWN everywhere when empty
        std::vector<Velmoran::State::Common::PositionInfo> spawns{};  // none: every top-row cell of DOWN columns
        bool noSpawns = false;
        std::vector<std::pair<Velmoran::State::Common::PositionInfo, Velmoran::State::Common::PositionInfo>> portals{};
        std::vector<Velmoran::State::Common::PositionInfo> destinations{};
        std::vector<std::string> spawnIds = {"A", "B", "C", "D", "E"};  // the level's spawn table, weight 1
        std::vector<Velmoran::State::ItemSpawnInfo> spawnTable{};        // replaces spawnIds when given
        Velmoran::State::StartupItemsInfo layout{};                       // one start layout when not empty
        std::vector<Velmoran::State::SublevelInfo> sublevels{};
        unsigned seed = 7;
    };

    explicit TestBoard(Setup setup);

    Velmoran::Game::Match::Board& board() { return *board_; }
    Velmoran::Game::Match::ItemIdGenerator& ids() { return *ids_; }
    Velmoran::Game::Match::ItemKinds& kinds() { return kinds_; }
    Velmoran::State::LevelInfo& level() { return level_; }
    Engine::RandomStream& random() { return random_; }

    // The board as text, top row first.
    Grid Text() const;
    // Puts the items of a grid of the board's shape into its cells, replacing what stands there.
    void Place(const Grid& items);
    Velmoran::Game::Match::IdIndex Id(const std::string& name) const { return kinds_.Find(name); }
    int Cell(int col, int row) const { return board_->GetField().CellIndexAt({col, row}); }

private:
    void BuildField(const Setup& setup, int cols, int rows);

    Velmoran::State::CommonInfo common_;
    Velmoran::State::LevelFieldInfo field_;
    Velmoran::State::LevelInfo level_;
    Velmoran::Game::Match::ItemKinds kinds_;
    std::unique_ptr<Velmoran::Game::Match::SpawnTable> table_;
    Engine::RandomStream random_;
    std::unique_ptr<Velmoran::Game::Match::Board> board_;
    std::unique_ptr<Velmoran::Game::Match::ItemIdGenerator> ids_;
};

// A sublevel's rectangle: its lower-left cell and its size.
Velmoran::State::SublevelInfo Sublevel(int col, int row, int width, int height);

// The item character of an id name, and back.
char ItemChar(const std::string& name);
std::string ItemName(char c);

}  // namespace Testing
