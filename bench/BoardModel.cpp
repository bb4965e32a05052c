// The board model's hot paths on dense 9x9 boards with five colours and no
// ready match: the move searches, the hints' choice of a move, the match
// passes, a refill of 20 items and a shuffle that fails ten times. A counting allocator proves that none of
// them allocates once the board's working storage has grown; a benchmark
// that allocates inside its timed loop reports an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "match/flow/hints/HintChoice.h"
#include "match/model/Board.h"
#include "match/model/ItemIdGenerator.h"
#include "match/model/ItemPath.h"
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

// The reference: the same round written the plain way on a bare 9x9 grid of
// item slots, by the game's rules of a refill: a pass lets items fall
// straight, each column from its spawn end down, an item as far as it goes;
// only a pass where nothing fell spawns one item on each empty top cell, the
// columns in an order shuffled once a refill, and only one where nothing
// fell or spawned looks for a diagonal slide, to the right first (none on
// this open board), which ends the refill. Every step is recorded on the
// item's path, which starts empty when the item spawns, with the start delay
// the falls have built up by then and the items its spawn point made before
// it. A spawned colour is drawn by weight over five colours, each weight
// raised by the lucky factor for the neighbours of equal colour around the
// cell the item will land on (found as the game finds it, falling straight,
// else sliding into an empty cell below either side), and for the colour its
// spawn point made last unless that came five times in a row, as the game's
// draw is.
class PlainRefill {
public:
    explicit PlainRefill(unsigned seed) : random_(seed) {
        for (int slot = 0; slot < kSlots; ++slot) {
            paths_[slot].Steps.reserve(32);
            free_.push_back(kSlots - 1 - slot);
        }
        free_.reserve(kSlots);
        cells_.fill(-1);
        for (int cell = 0; cell < kCells; ++cell) cells_[cell] = Spawn(cell % 9);
    }

    void Round(int round) {
        const int low = (round % 4) * 2;
        for (int col = 0; col < 9; ++col)
            for (int row = low; row < low + 2; ++row) Take(col, row);
        Take(4, low + 2);
        Take(5, low + 2);
        for (int cell = 0; cell < kCells; ++cell)
            if (cells_[cell] >= 0) paths_[cells_[cell]].Clear();
        delay_ = 0.0f;
        spawned_.fill({});
        for (int col = 0; col < 9; ++col) order_[col] = col;
        for (int col = 0; col < 9; ++col) std::swap(order_[col], order_[random_.Range(0, 9)]);
        while (Fall() || SpawnOnTop() || Slide()) {
        }
    }

private:
    bool Fall() {
        bool moved = false;
        for (int row = 8; row >= 1; --row)
            for (int col = 0; col < 9; ++col) {
                for (int at = row; at >= 1; --at) {
                    int& from = cells_[at * 9 + col];
                    int& to = cells_[(at - 1) * 9 + col];
                    if (from < 0 || to >= 0) break;
                    Record(from, {PathStepKind::Fall, {col, at}, {col, at - 1}});
                    to = std::exchange(from, -1);
                    moved = true;
                }
            }
        if (moved) delay_ = std::min(delay_ + kDelayStep, kMaxDelay);
        return moved;
    }
    bool SpawnOnTop() {
        bool spawned = false;
        for (const int col : order_) {
            int& top = cells_[8 * 9 + col];
            if (top >= 0) continue;
            top = Spawn(col);
            paths_[top].DelayPoints = spawned_[col].count++;
            Record(top, {PathStepKind::Spawn, {col, 9}, {col, 8}});
            spawned = true;
        }
        return spawned;
    }
    // An item slides down to either side when the cell below it is taken and
    // the diagonal one is empty.
    bool Slide() {
        for (int row = 8; row >= 1; --row)
            for (int col = 0; col < 9; ++col) {
                const int from = cells_[row * 9 + col];
                if (from < 0 || cells_[(row - 1) * 9 + col] < 0) continue;
                for (const int side : {col + 1, col - 1}) {
                    if (side < 0 || side >= 9 || cells_[(row - 1) * 9 + side] >= 0) continue;
                    Record(from, {PathStepKind::Slide, {col, row}, {side, row - 1}});
                    cells_[(row - 1) * 9 + side] = std::exchange(cells_[row * 9 + col], -1);
                    return true;
                }
            }
        return false;
    }

private:
    static constexpr int kCells = 81;
    static constexpr int kSlots = 128;
    static constexpr std::array<float, 5> kWeights = {1, 1, 1, 1, 1};
    static constexpr float kLuck = 0.25f;
    static constexpr float kDelayStep = 0.04f;
    static constexpr float kMaxDelay = 0.8f;
    // What a spawn point made in this refill: its count, its last colour
    // and how many of that it made in a row.
    struct Spawned {
        int count = 0;
        int colour = -1;
        int run = 0;
    };

    void Take(int col, int row) { free_.push_back(std::exchange(cells_[row * 9 + col], -1)); }
    void Record(int slot, PathStep step) {
        ItemPath& path = paths_[slot];
        if (path.Steps.empty()) path.StartDelay = delay_;
        path.Steps.push_back(step);
    }
    bool Empty(int col, int row) const { return col >= 0 && col < 9 && row >= 0 && cells_[row * 9 + col] < 0; }
    // The colour at (col, row), -1 for none or off the grid.
    int ColourAt(int col, int row) const {
        if (col < 0 || col >= 9 || row < 0 || row >= 9) return -1;
        const int slot = cells_[row * 9 + col];
        return slot < 0 ? -1 : static_cast<int>(colours_[slot]);
    }
    int Spawn(int col) {
        int landingCol = col;
        int landing = 8;
        for (;;) {
            if (Empty(landingCol, landing - 1)) --landing;
            else if (Empty(landingCol + 1, landing - 1)) ++landingCol, --landing;
            else if (Empty(landingCol - 1, landing - 1)) --landingCol, --landing;
            else break;
        }
        std::array<float, 5> weights = kWeights;
        for (const auto& [dCol, dRow] : {std::pair{-1, 0}, {1, 0}, {0, 1}, {0, -1}}) {
            const int near = ColourAt(landingCol + dCol, landing + dRow);
            if (near < 0) continue;
            float factor = 0.75f;
            if (ColourAt(landingCol + 2 * dCol, landing + 2 * dRow) == near) factor += 0.25f;
            weights[static_cast<std::size_t>(near)] += kLuck * weights[static_cast<std::size_t>(near)] * factor;
        }
        Spawned& spawned = spawned_[static_cast<std::size_t>(col)];
        if (spawned.colour >= 0)
            weights[static_cast<std::size_t>(spawned.colour)] *= spawned.run < 5 ? 1.0f + kLuck : 0.0f;
        float sum = 0.0f;
        for (float weight : weights) sum += weight;
        const int slot = free_.back();
        free_.pop_back();
        paths_[slot].Clear();
        float drawn = random_.Range(0.0f, sum);
        colours_[slot] = 0;
        while (colours_[slot] < 4 && (drawn -= weights[colours_[slot]]) > 0.0f) ++colours_[slot];
        const int colour = static_cast<int>(colours_[slot]);
        spawned.run = spawned.colour == colour ? spawned.run + 1 : 1;
        spawned.colour = colour;
        return slot;
    }

    Engine::RandomStream random_;
    std::array<int, kCells> cells_{};
    std::array<ItemPath, kSlots> paths_;
    std::array<std::size_t, kSlots> colours_{};
    std::vector<int> free_;
    std::array<int, 9> order_{};
    std::array<Spawned, 9> spawned_{};
    float delay_ = 0.0f;
};

void BM_ReferencePlainRefillOf20Items(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainRefill>> boards;
    for (unsigned seed = 1; seed <= 16; ++seed) boards.push_back(std::make_unique<PlainRefill>(seed));
    int round = 0;
    const long before = allocations.load();
    std::size_t next = 0;
    for (auto _ : state) {
        boards[next]->Round(round++);
        next = (next + 1) % boards.size();
    }
    state.counters["allocations"] = static_cast<double>(allocations.load() - before);
}
BENCHMARK(BM_ReferencePlainRefillOf20Items);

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
