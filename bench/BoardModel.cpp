// The board model's hot paths on dense 9x9 boards with five colours and no
// ready match: the move searches, the hints' choice of a move, the match
// passes, a refill of 20 items and a shuffle that fails ten times. A counting allocator proves that none of
// them allocates once the board's working storage has grown; a benchmark
// that allocates inside its timed loop reports an error.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "match/flow/hints/HintChoice.h"
#include "match/model/Board.h"
#include "match/model/ItemIdGenerator.h"
#include "match/model/StartupFill.h"
#include "bench/PlainBoardDefs.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counted with the heap's own functions; the compiler cannot see that every
// delete below frees what this new returned.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Velmoran::Game::Match;
namespace State = Velmoran::State;

// One level of a plain 9x9 board whose spawn table holds `colours` colours.
class BenchLevel {
public:
    BenchLevel(int colours, unsigned seed) : random_(seed) {
        Bench::DefinePlain9x9(field_, level_, common_, colours);
        level_.Settings.MovesCount = 20;
        kinds_ = ItemKinds::FromDefs(common_);
        table_ = std::make_unique<SpawnTable>(level_, kinds_);
        board_ = std::make_unique<Board>(level_, field_, kinds_, *table_, random_);
        ids_ = std::make_unique<ItemIdGenerator>(*board_, nullptr);
    }

    Board& board() { return *board_; }
    ItemIdGenerator& ids() { return *ids_; }
    const ItemKinds& kinds() const { return kinds_; }

private:
    State::CommonInfo common_;
    State::LevelFieldInfo field_;
    State::LevelInfo level_;
    ItemKinds kinds_;
    std::unique_ptr<SpawnTable> table_;
    Engine::RandomStream random_;
    std::unique_ptr<Board> board_;
    std::unique_ptr<ItemIdGenerator> ids_;
};

// Sixteen start-filled boards: dense, five colours, no ready match.
std::vector<std::unique_ptr<BenchLevel>> QuietBoards() {
    std::vector<std::unique_ptr<BenchLevel>> boards;
    for (unsigned seed = 1; boards.size() < 16; ++seed) {
        auto level = std::make_unique<BenchLevel>(5, seed);
        InstantStartupFill(level->board(), level->ids());
        if (level->board().Finder().HasPossibleMatches()) boards.push_back(std::move(level));
    }
    return boards;
}

// Runs `body` on the boards in turn after one untimed round, and fails when
// the timed rounds allocate.
template <class Body>
void RunAllocationFree(benchmark::State& state, std::vector<std::unique_ptr<BenchLevel>>& boards, Body body) {
    for (auto& level : boards) body(*level);
    const long before = allocations.load();
    std::size_t next = 0;
    for (auto _ : state) {
        body(*boards[next]);
        next = (next + 1) % boards.size();
    }
    const long allocated = allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(allocated);
    if (allocated != 0) state.SkipWithError("allocated inside the timed loop");
}

void BM_AllPossibleMoves(benchmark::State& state) {
    auto boards = QuietBoards();
    std::vector<PossibleMatchData> moves;
    moves.reserve(256);
    RunAllocationFree(state, boards, [&](BenchLevel& level) {
        level.board().Finder().FindAllPossibleMatches(moves);
        benchmark::DoNotOptimize(moves.data());
    });
}
BENCHMARK(BM_AllPossibleMoves);

void BM_AnyPossibleMove(benchmark::State& state) {
    auto boards = QuietBoards();
    RunAllocationFree(state, boards, [](BenchLevel& level) {
        benchmark::DoNotOptimize(level.board().Finder().HasPossibleMatches());
    });
}
BENCHMARK(BM_AnyPossibleMove);

// Every possible move found, shuffled and ranked, as a hint shows.
void BM_HintChoice(benchmark::State& state) {
    auto boards = QuietBoards();
    HintChoice choice;
    Engine::RandomStream random(1);
    RunAllocationFree(state, boards, [&](BenchLevel& level) {
        benchmark::DoNotOptimize(choice.Choose(level.board(), random));
    });
}
BENCHMARK(BM_HintChoice);

void BM_MatchPassesOnAQuietBoard(benchmark::State& state) {
    auto boards = QuietBoards();
    std::vector<MatchCells> matches;
    matches.reserve(32);
    RunAllocationFree(state, boards, [&](BenchLevel& level) {
        matches.clear();
        level.board().Finder().FindMatches(matches);
        benchmark::DoNotOptimize(matches.data());
    });
}
BENCHMARK(BM_MatchPassesOnAQuietBoard);

// Each round takes 20 items off (two rows and two more cells, in one of
// four places), forgets the recorded paths as the view would after playing
// them, and refills.
void BM_RefillOf20Items(benchmark::State& state) {
    auto boards = QuietBoards();
    int round = 0;
    RunAllocationFree(state, boards, [&](BenchLevel& level) {
        Board& board = level.board();
        const int low = (round++ % 4) * 2;
        for (int col = 0; col < 9; ++col)
            for (int row = low; row < low + 2; ++row)
                board.Items().Destroy(board.GetField().TryGetWayCell({col, row})->TakeItem());
        board.Items().Destroy(board.GetField().TryGetWayCell({4, low + 2})->TakeItem());
        board.Items().Destroy(board.GetField().TryGetWayCell({5, low + 2})->TakeItem());
        for (const WayCell& cell : board.GetField().AllWayCells())
            if (FieldItem* item = board.Item(cell.CurrentItem)) item->Path.Clear();
        board.ResetSpawnCounters();
        board.GetGravity().SpawnAndApplyGravity(level.ids(), {});
    });
}
BENCHMARK(BM_RefillOf20Items);

// Forty-one colours, none on more than two cells: no arrangement has a
// move, so every one of the ten attempts runs to its end and fails.
void BM_TenFailingShuffleAttempts(benchmark::State& state) {
    std::vector<std::unique_ptr<BenchLevel>> boards;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        auto level = std::make_unique<BenchLevel>(41, seed);
        Board& board = level->board();
        for (int cell = 0; cell < 81; ++cell)
            board.GetField().Cell(cell).CurrentItem =
                board.CreateItem(level->kinds().Find("c" + std::to_string((cell * 37 % 81) / 2)));
        boards.push_back(std::move(level));
    }
    RunAllocationFree(state, boards, [](BenchLevel& level) {
        benchmark::DoNotOptimize(level.board().GetShuffle().TryShuffleItems());
    });
}
BENCHMARK(BM_TenFailingShuffleAttempts);

}  // namespace
