// The blocker manager's hot paths on a 9x9 board of five colours carrying the
// layered blockers (ice of two layers, box, chain, jelly floor, a closed
// chest with candy, bears under lockers): the cell questions the fall steps
// ask, the move search reading them, and the hit selection of one bomb.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/model/Board.h"
#include "match/model/ItemIdGenerator.h"
#include "match/model/StartupFill.h"
#include "match/rules/blockers/BlockerHits.h"
#include "match/rules/blockers/BlockerManager.h"
#include "match/rules/blockers/BlockerTemplates.h"
#include "bench/PlainBoardDefs.h"

namespace {

using namespace Velmoran::Game::Match;
namespace State = Velmoran::State;

// Builds one blocker definition; next goes into SpawnCellAnomalyId, which links the layers:
// cell_ice_2 names cell_ice, and cell_chest_closed names cell_chest.
State::AnomalyInfo Def(const char* id, bool canContain, bool cellLocker, bool itemLocker = false,
                       const char* next = "") {
    State::AnomalyInfo info(id);
    info.CanContainItem = canContain;
    info.IsCellLocker = cellLocker;
    info.IsItemLocker = itemLocker;
    info.SpawnCellAnomalyId = next;
    return info;
}

// Owns the whole model of one blocker board and builds it in the constructor. board() and
// blockers() hand out references, so a level has to outlive their use.
class LayeredLevel {
public:
    explicit LayeredLevel(unsigned seed) : templates_(BlockerTemplates::Shipped()), random_(seed) {
        Bench::DefinePlain9x9(field_, level_, common_, 5);
        // These nine ids are the same nine defined below; a blocker added to one list belongs in
        // the other and, to be on the board, in the layout.
        for (const char* id : {"cell_chest", "cell_candy1", "cell_bear_2x1", "cell_jelly", "cell_box", "cell_chain",
                               "cell_ice", "cell_ice_2", "cell_chest_closed"})
            common_.AnomaliesBreakOrder.emplace_back(id);
        for (State::AnomalyInfo info :
             {Def("cell_chest", false, false), Def("cell_candy1", false, true), Def("cell_bear_2x1", true, false),
              Def("cell_jelly", true, false), Def("cell_box", false, true), Def("cell_chain", true, false, true),
              Def("cell_ice", false, true), Def("cell_ice_2", false, true, false, "cell_ice"),
              Def("cell_chest_closed", false, true, false, "cell_chest")}) {
            // Copied before the call, because moving info in the same call could empty info.Id
            // while it still serves as the key.
            std::string id = info.Id;
            common_.Anomalies.Set(id, std::move(info));
        }
        // A repeated position stacks blockers on one cell: (1,1) has a bear and two-layer ice,
        // (7,6) has candy and a closed chest. Each bear also has a locker on the cell to its
        // right, such as the ice at (2,1) and (4,5).
        const std::pair<const char*, State::Common::PositionInfo> layout[] = {
            {"cell_bear_2x1", {1, 1}}, {"cell_ice_2", {1, 1}}, {"cell_ice", {2, 1}}, {"cell_bear_2x1", {6, 1}},
            {"cell_ice", {6, 1}},      {"cell_ice", {7, 1}},   {"cell_bear_2x1", {3, 5}}, {"cell_box", {3, 5}},
            {"cell_ice", {4, 5}},      {"cell_chain", {0, 4}}, {"cell_chain", {8, 4}}, {"cell_candy1", {7, 6}},
            {"cell_chest_closed", {7, 6}}};
        for (const auto& [id, pos] : layout) {
            State::CellAnomalyInfo info;
            info.Id = id;
            info.Pos = pos;
            level_.Anomalies.CellAnomalies.push_back(info);
        }
        for (int col = 2; col <= 6; ++col) {
            State::CellAnomalyInfo jelly;
            jelly.Id = "cell_jelly";
            jelly.Pos = {col, 0};
            level_.Anomalies.CellAnomalies.push_back(jelly);
        }
        // The order follows the dependencies: the kinds come from the finished definitions, the
        // spawn table needs the kinds, and the board needs both. The blockers are installed before
        // the fill, so the fill runs on a board that already has them.
        kinds_ = ItemKinds::FromDefs(common_);
        templates_.RegisterItemBlockers(kinds_, common_);
        table_ = std::make_unique<SpawnTable>(level_, kinds_);
        board_ = std::make_unique<Board>(level_, field_, kinds_, *table_, random_);
        manager_ = &BlockerManager::InstallOn(*board_, templates_, common_);
        ids_ = std::make_unique<ItemIdGenerator>(*board_, nullptr);
        InstantStartupFill(*board_, *ids_);
    }

    Board& board() { return *board_; }
    BlockerManager& blockers() { return *manager_; }

private:
    // board_ and ids_ are built from members declared above them; members are destroyed in reverse
    // order, so those two go before what they were built from.
    State::CommonInfo common_;
    State::LevelFieldInfo field_;
    State::LevelInfo level_;
    ItemKinds kinds_;
    BlockerTemplates templates_;
    std::unique_ptr<SpawnTable> table_;
    Engine::RandomStream random_;
    std::unique_ptr<Board> board_;
    BlockerManager* manager_ = nullptr;
    std::unique_ptr<ItemIdGenerator> ids_;
};

// The five questions of a fall step, at every cell.
void BM_CellQuestionsOverTheBoard(benchmark::State& state) {
    LayeredLevel level(3);
    const IBlockerStorage& storage = level.board().Blockers();
    for (auto _ : state) {
        // Adding up the answers and passing the sum to DoNotOptimize keeps the compiler from
        // dropping the calls.
        int yes = 0;
        for (const State::Common::PositionInfo& pos : level.board().GetField().AllCellsPositions())
            yes += storage.CanMatchAtPos(pos) + storage.CanInsertAtPos(pos) + storage.CanFallToPos(pos) +
                   storage.CanFallFromPos(pos) + storage.CanContainItemAtPos(pos);
        benchmark::DoNotOptimize(yes);
    }
}
BENCHMARK(BM_CellQuestionsOverTheBoard);

void BM_AllPossibleMovesWithBlockers(benchmark::State& state) {
    LayeredLevel level(3);
    // Declared outside the loop so that storage grown in one iteration can serve the next.
    std::vector<PossibleMatchData> moves;
    for (auto _ : state) {
        level.board().Finder().FindAllPossibleMatches(moves);
        benchmark::DoNotOptimize(moves.data());
    }
}
BENCHMARK(BM_AllPossibleMovesWithBlockers);

// The selection of a bomb's 3x3 region over the bear, its ice and the jelly.
void BM_SelectABombsHits(benchmark::State& state) {
    LayeredLevel level(3);
    BlockerHits hits(level.blockers());
    std::vector<State::Common::PositionInfo> region;
    // Columns 1 to 3 and rows 0 to 2 take in the bear at (1,1), the ice at (1,1) and (2,1), and
    // the jelly at (2,0) and (3,0).
    for (int col = 1; col <= 3; ++col)
        for (int row = 0; row <= 2; ++row) region.push_back({col, row});
    for (auto _ : state) benchmark::DoNotOptimize(hits.SelectForExplosion(region, {}, false).Cells.size());
}
BENCHMARK(BM_SelectABombsHits);

}  // namespace
