#pragma once
#include <memory>
#include <string>
#include <vector>

#include "match/model/Board.h"
#include "match/model/ItemKinds.h"
#include "match/model/SpawnTable.h"
#include "match/rules/blockers/BlockerManager.h"
#include "match/rules/blockers/BlockerTemplates.h"
#include "match/rules/blockers/IBlockerGoals.h"
#include "match/rules/blockers/IBlockerListener.h"
#include "platform/Random.h"
#include "state/defs/common/CommonInfo.h"
#include "state/defs/field/LevelFieldInfo.h"
#include "state/defs/level/LevelInfo.h"

namespace Testing {

// Boards with blockers written as text, top row first, cells separated by
// spaces. A cell is its item, then the item's blocker, then the cell blockers
// anchored there, topmost first:
//   item:          # hole   . empty   A..E colours   W yarn ball   b bomb   h rocket_h   v rocket_v
//                  t bat   l lamp
//   item blocker:  u bubble   y yarn ball   z tied yarn ball   k cake   a animal   n button
//   cell blocker:  I ice   2 ice of two layers   X box   C chain   J jelly   L leaf   D dirt   Y yarn
//                  B bear 2x1   H open chest 2x2   Q closed lid   R locked lid   P S T candies 1 to 3 (2x2)
// A blocker larger than a cell is written at its anchor (lower-left cell) only.
using Grid = std::vector<std::string>;

// Records what the blockers credit to the level's goals.
class RecordingGoals final : public Velmoran::Game::Match::IBlockerGoals {
public:
    void Place(const Velmoran::Game::Match::CellBlocker& blocker) override { Placed.push_back(blocker.GoalId()); }
    void Place(const Velmoran::Game::Match::ItemBlocker& blocker, Velmoran::Game::Match::ItemHandle) override;
    int Count(const std::string& goalId) const;

    const Velmoran::Game::Match::ItemKinds* Kinds = nullptr;
    const Velmoran::Game::Match::BlockerTemplates* Templates = nullptr;
    std::vector<std::string> Placed;
};

// Records, as "<id>@<anchor>", what the blocker manager tells its listener.
struct HeardBlockers final : public Velmoran::Game::Match::IBlockerListener {
    void OnSpawned(const Velmoran::Game::Match::CellBlocker& blocker) override { Spawned.push_back(Name(blocker)); }
    void OnBroken(const Velmoran::Game::Match::CellBlocker& blocker) override { Broken.push_back(Name(blocker)); }
    void OnTouched(const Velmoran::Game::Match::CellBlocker& blocker) override { Touched.push_back(Name(blocker)); }
    static std::string Name(const Velmoran::Game::Match::CellBlocker& blocker) {
        return blocker.Id() + "@" + blocker.Pos.ToString();
    }

    std::vector<std::string> Spawned, Broken, Touched;
};

// One level's definitions, its board and blocker manager, built from text.
class BlockerBoard {
public:
    explicit BlockerBoard(const Grid& grid, unsigned seed = 7);

    Velmoran::Game::Match::Board& board() { return *board_; }
    Velmoran::Game::Match::BlockerManager& blockers() { return *manager_; }
    Velmoran::Game::Match::BlockerTemplates& templates() { return templates_; }
    Velmoran::State::CommonInfo& common() { return common_; }
    // The level's definitions, for goals added after the board is built.
    Velmoran::State::LevelInfo& level() { return level_; }
    RecordingGoals& goals() { return goals_; }
    // What the manager has told its listener since the board was built.
    const HeardBlockers& heard() const { return *heard_; }

    // The board as text in the input's notation, single spaces between cells.
    Grid Text() const;
    Velmoran::Game::Match::ItemHandle ItemAt(int col, int row) const;
    // The topmost cell blocker at a cell.
    Velmoran::Game::Match::CellBlocker* Top(int col, int row);
    Velmoran::Game::Match::CellBlockerHandle TopHandle(int col, int row) const;

private:
    void BuildLevel(const std::vector<std::vector<std::string>>& cells);
    void PlaceItems(const std::vector<std::vector<std::string>>& cells);

    Velmoran::State::CommonInfo common_;
    Velmoran::State::LevelFieldInfo field_;
    Velmoran::State::LevelInfo level_;
    Velmoran::Game::Match::ItemKinds kinds_;
    Velmoran::Game::Match::BlockerTemplates templates_;
    std::unique_ptr<Velmoran::Game::Match::SpawnTable> table_;
    Engine::RandomStream random_;
    std::unique_ptr<Velmoran::Game::Match::Board> board_;
    Velmoran::Game::Match::BlockerManager* manager_ = nullptr;  // owned by the board
    HeardBlockers* heard_ = nullptr;                             // owned by the manager
    RecordingGoals goals_;
};

// A grid with every run of spaces made one, for comparison with Text().
Grid Normalized(const Grid& grid);

}  // namespace Testing
