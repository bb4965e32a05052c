// Whole levels played headless on 9x9 boards of the shipped content, from
// many seeds: each iteration plays one level from its first move to its end
// on the real starter, move loop, blockers, powerups and null view, with the
// virtual clock jumping from wait to wait. Reported: the median and mean time
// of one move (its cascades, refills and the finale's powerups on the last
// one included), the slowest move before a level's last (a long chain or
// combo), the median of the moves before a level's last (which alone carries
// the finale, the level's saves and the way back), the median wall time of
// a level's closing move (its saves handed to the writer thread), the same
// move with the wait for those writes (what it costs when the main thread
// writes them itself), the moves per second and the allocations per move
// before a level's last, in all and by case: moves that set off no powerup,
// moves whose powerups went off alone, and moves with a combo.
//
// Three players on the plain board: the level's automatic player (the first
// possible move, else a double tap on a powerup); a player after powerups
// (PlayForPowerups); and the same player on powerup-heavy boards, a dozen
// random powerups placed over the filled board. The automatic player also
// plays the layered-blocker level and the yarn level. Each run reports how
// often the player set off every kind and combo. A move's time starts once
// the player has chosen it; only the automatic player's search, made by the
// level as it plays the move, is timed with it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "app/scenes/GameScenes.h"
#include "bench/support/CountingAllocator.h"
#include "events/EventManager.h"
#include "events/records/BoardEvents.h"
#include "match/flow/LevelStarter.h"
#include "match/model/DirectionExtensions.h"
#include "match/model/LogicRandom.h"
#include "match/level/LevelScene.h"
#include "match/rules/powerups/PowerupNames.h"
#include "match/model/PowerupPriority.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"

namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::LevelController;
using Velmoran::State::Common::PositionInfo;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Clock = std::chrono::steady_clock;

constexpr const char* kPlainLevel = "level_004_01";
constexpr const char* kBlockersLevel = "level_009_01";  // ice, chains, boxes, jelly, candy, a bear, bubbles
constexpr const char* kYarnLevel = "level_008_01";

// The loaded level scene's starter, or null.
LevelStarter* RunningLevel() { return Engine::FindFirstOfType<LevelStarter>(); }

bool WaitingForMove() { return RunningLevel() && RunningLevel()->IsWaitingForMove(); }

// Starts the level and runs until its first move is awaited; false when it never is.
bool StartLevel(Engine::Runtime& runtime, const char* levelId, uint32_t seed) {
    Engine::Random::InitState(seed);
    LevelController::Instance()->StartLevel(levelId, true, {}, Velmoran::State::LoadingMode::Tip);
    for (int frame = 0; frame < 60 * 60 && !WaitingForMove(); ++frame) runtime.RunFrame(1.0 / 60);
    return WaitingForMove();
}

// Counts the kinds and combos the player sets off.
class PowerupCounts {
public:
    PowerupCounts()
        : kind_(Quenzal::Events::EventManager::Subscribe<Tovask::Events::Level_PowerupActivated>(
              this, &PowerupCounts::OnKind)),
          combo_(Quenzal::Events::EventManager::Subscribe<Tovask::Events::Level_PowerupsComboActivated>(
              this, &PowerupCounts::OnCombo)) {}
    void OnKind(const Tovask::Events::Level_PowerupActivated& e) {
        ++kinds[std::string(PowerupKindName(e.PowerupKind))];
        ++kindsSetOff;
    }
    void OnCombo(const Tovask::Events::Level_PowerupsComboActivated& e) {
        ++combos[std::string(ComboKindName(e.ComboKind))];
        ++combosSetOff;
    }
    // Each kind and combo as a counter, 0 for those never set off.
    void Report(benchmark::State& state) const {
        for (PowerupKind kind : {PowerupKind::BOMB, PowerupKind::ROCKET_H, PowerupKind::ROCKET_V, PowerupKind::BAT,
                                 PowerupKind::LAMP}) {
            const std::string name(PowerupKindName(kind));
            state.counters["fired_" + name] = Count(kinds, name);
        }
        for (PowerupsComboKind combo :
             {PowerupsComboKind::BAT_BAT, PowerupsComboKind::ROCKET_BAT, PowerupsComboKind::ROCKET_ROCKET,
              PowerupsComboKind::BOMB_BAT, PowerupsComboKind::BOMB_ROCKET, PowerupsComboKind::BOMB_BOMB,
              PowerupsComboKind::LAMP_BAT, PowerupsComboKind::LAMP_ROCKET, PowerupsComboKind::LAMP_BOMB,
              PowerupsComboKind::LAMP_LAMP}) {
            const std::string name(ComboKindName(combo));
            state.counters["combo_" + name] = Count(combos, name);
        }
    }

private:
    static double Count(const std::map<std::string, int>& counts, const std::string& name) {
        const auto it = counts.find(name);
        return it == counts.end() ? 0.0 : it->second;
    }
    std::map<std::string, int> kinds;
    std::map<std::string, int> combos;

public:
    // Every kind and combo set off so far, counted together.
    int kindsSetOff = 0;
    int combosSetOff = 0;

private:
    Quenzal::Events::Subscription kind_;
    Quenzal::Events::Subscription combo_;
};

// The allocations of the moves before a level's last, by what the move set off.
class AllocationsByCase {
public:
    // `kindsBefore` and `combosBefore`: the counts as the move began.
    void Add(int kindsBefore, int combosBefore, const PowerupCounts& after, std::uint64_t allocations) {
        Case& into = after.combosSetOff > combosBefore ? combo_ : after.kindsSetOff > kindsBefore ? powerups_ : plain_;
        into.allocations += allocations;
        ++into.moves;
    }
    void Report(benchmark::State& state) const {
        state.counters["allocs_per_plain_move"] = plain_.PerMove();
        state.counters["allocs_per_powerup_move"] = powerups_.PerMove();
        state.counters["allocs_per_combo_move"] = combo_.PerMove();
    }

private:
    struct Case {
        std::uint64_t allocations = 0;
        std::uint64_t moves = 0;
        double PerMove() const { return moves == 0 ? 0.0 : static_cast<double>(allocations) / static_cast<double>(moves); }
    };
    Case plain_, powerups_, combo_;
};

// What a player chose, made when the move's time starts: false when no move was made.
using Move = std::function<bool()>;

// The level's automatic player: it finds its move as it makes it, so its
// search is timed with the move.
Move PlayFirstPossibleMove(LevelStarter& level) {
    return [&level] { return level.PlayFirstPossibleMove(); };
}

// A swap or a tap the player chose, to be made later.
Move Swap(LevelStarter& level, int from, int to) {
    return [&level, from, to] {
        level.HandleSwap(from, to);
        return true;
    };
}
Move SwapPowerups(LevelStarter& level, int from, int to) {
    return [&level, from, to] {
        level.ActivatePowerupBySwap(from, to);
        return true;
    };
}
Move TapPowerup(LevelStarter& level, int cell) {
    return [&level, cell] {
        level.ActivatePowerupByTap(cell);
        return true;
    };
}

// The player after powerups: the strongest combo on the board, else the
// move that makes the strongest powerup while fewer than four wait, else a
// double tap on the strongest, else the level's automatic player. The
// choice is the player's own, made before the move's time starts.
Move PlayForPowerups(LevelStarter& level, std::vector<PossibleMatchData>& moves) {
    Board& board = *level.GetBoard();
    const Field& field = board.GetField();
    const auto kindAt = [&board](int cell) { return board.ItemInCell(cell)->Powerup; };
    int strongest = -1;
    int count = 0;
    int comboFrom = -1, comboTo = -1, comboPriority = 0;
    for (int cell : field.CurWayCells()) {
        if (!board.ContainsNonBlockedPowerup(cell)) continue;
        ++count;
        if (strongest < 0 || CombinePriority(kindAt(cell)) > CombinePriority(kindAt(strongest))) strongest = cell;
        for (PositionInfo step : {PositionInfo{1, 0}, PositionInfo{0, 1}}) {
            const PositionInfo pos = field.Cell(cell).Pos;
            const int next = field.CellIndexAt({pos.Col + step.Col, pos.Row + step.Row});
            if (next < 0 || !board.CanActivatePowerupsCompoBySwap(cell, next)) continue;
            const int priority = CombinePriority(kindAt(cell)) + CombinePriority(kindAt(next));
            if (priority > comboPriority) {
                comboFrom = cell;
                comboTo = next;
                comboPriority = priority;
            }
        }
    }
    if (comboFrom >= 0) return SwapPowerups(level, comboFrom, comboTo);
    // With four waiting it taps one, whatever moves the board offers.
    if (count >= 4) return TapPowerup(level, strongest);
    moves.clear();
    board.Finder().FindAllPossibleMatches(moves);
    const PossibleMatchData* best = nullptr;
    for (const PossibleMatchData& move : moves)
        if (move.Powerup != PowerupKind::INVALID &&
            (best == nullptr || CombinePriority(move.Powerup) > CombinePriority(best->Powerup)))
            best = &move;
    if (best != nullptr) {
        const int from = field.CellIndexAt(best->Pos);
        const int to = field.CellIndexAt(best->Pos + DirectionExtensions::GetOffset(best->Dir));
        return board.CanActivatePowerupBySwap(from, to) ? SwapPowerups(level, from, to) : Swap(level, from, to);
    }
    return PlayFirstPossibleMove(level);
}

// A dozen random powerups over the filled board, drawn from the seed.
void PlacePowerups(LevelStarter& level, uint32_t seed) {
    constexpr std::array Kinds = {PowerupKind::BOMB, PowerupKind::ROCKET_H, PowerupKind::ROCKET_V, PowerupKind::BAT,
                                  PowerupKind::LAMP};
    Board& board = *level.GetBoard();
    Engine::RandomStream random(seed);
    std::vector<int> cells;
    board.FindCurrentCells([&board](int cell) { return board.CanPlacePowerupAt(cell); }, cells);
    ShuffleList(random, std::span<int>(cells));
    cells.resize(std::min<std::size_t>(cells.size(), 12));
    for (int cell : cells) {
        WayCell& way = board.GetField().Cell(cell);
        board.Items().Destroy(way.TakeItem());
        way.CurrentItem = board.CreatePowerup(Kinds[static_cast<std::size_t>(random.Range(0, 5))]);
    }
}

// Chooses the next move.
using Player = std::function<Move(LevelStarter&)>;
using Setup = std::function<void(LevelStarter&, uint32_t)>;

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void PlayLevels(benchmark::State& state, const char* levelId, const Player& play, const Setup& setup = {}) {
    Engine::Debug::SetOutputEnabled(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "velmoran-bench-level";
    std::filesystem::remove_all(data);
    Engine::RuntimeOptions options;
    options.dataFolder = data;
    Engine::Runtime runtime(std::move(options));
    Velmoran::RegisterGameScenes({.consentScreen = {},
                                  .titleScreen = {},
                                  .soundObjects = {},
                                  .levelScene = LevelSceneBuilder()});
    Container::TryCreate();
    PowerupCounts counts;
    AllocationsByCase byCase;

    std::vector<double> moves;
    std::vector<double> movesBeforeLast;
    std::vector<double> closingMoves;
    std::vector<double> closingMovesWritten;
    std::uint64_t allocationsBeforeLast = 0;
    double slowest = 0.0;
    uint32_t seed = 1;
    for (auto _ : state) {
        if (!StartLevel(runtime, levelId, seed)) {
            state.SkipWithError("the level did not start");
            break;
        }
        if (setup) setup(*RunningLevel(), seed);
        ++seed;
        double levelSeconds = 0.0;
        while (LevelController::Instance()->IsLevelActive() && WaitingForMove()) {
            // Finding the level and choosing the move are the benchmark's own business, outside the time.
            LevelStarter& level = *RunningLevel();
            const Move move = play(level);
            const auto start = Clock::now();
            const int kindsBefore = counts.kindsSetOff;
            const int combosBefore = counts.combosSetOff;
            const std::uint64_t allocatedBefore = Bench::Allocations();
            if (!move()) break;
            runtime.RunUntilIdle(600);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            moves.push_back(seconds);
            // The last move carries the finale and the level's saves.
            if (LevelController::Instance()->IsLevelActive()) {
                slowest = std::max(slowest, seconds);
                movesBeforeLast.push_back(seconds);
                const std::uint64_t allocated = Bench::Allocations() - allocatedBefore;
                allocationsBeforeLast += allocated;
                byCase.Add(kindsBefore, combosBefore, counts, allocated);
            } else {
                closingMoves.push_back(seconds);
                Quenzal::State::GameState::Instance()->FlushSaves();
                closingMovesWritten.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            }
            levelSeconds += seconds;
        }
        state.SetIterationTime(levelSeconds);
    }
    if (moves.empty()) return;
    const double total = std::accumulate(moves.begin(), moves.end(), 0.0);
    state.counters["median_move_us"] = Median(moves) * 1e6;
    state.counters["median_move_before_last_us"] = Median(movesBeforeLast) * 1e6;
    state.counters["mean_move_us"] = total / static_cast<double>(moves.size()) * 1e6;
    state.counters["slowest_move_us"] = slowest * 1e6;
    state.counters["median_closing_move_us"] = Median(closingMoves) * 1e6;
    state.counters["median_closing_move_written_us"] = Median(closingMovesWritten) * 1e6;
    state.counters["allocs_per_move_before_last"] =
        static_cast<double>(allocationsBeforeLast) / static_cast<double>(std::max<std::size_t>(movesBeforeLast.size(), 1));
    state.counters["moves"] = static_cast<double>(moves.size());
    state.counters["moves_per_s"] = static_cast<double>(moves.size()) / total;
    counts.Report(state);
    byCase.Report(state);
    Container::Destroy();
    std::filesystem::remove_all(data);
}

void BM_LevelMove(benchmark::State& state) { PlayLevels(state, kPlainLevel, &PlayFirstPossibleMove); }
BENCHMARK(BM_LevelMove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_LevelMoveBlockers(benchmark::State& state) { PlayLevels(state, kBlockersLevel, &PlayFirstPossibleMove); }
BENCHMARK(BM_LevelMoveBlockers)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_LevelMoveYarn(benchmark::State& state) { PlayLevels(state, kYarnLevel, &PlayFirstPossibleMove); }
BENCHMARK(BM_LevelMoveYarn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_LevelMoveForPowerups(benchmark::State& state) {
    std::vector<PossibleMatchData> moves;
    PlayLevels(state, kPlainLevel, [&moves](LevelStarter& level) { return PlayForPowerups(level, moves); });
}
BENCHMARK(BM_LevelMoveForPowerups)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_LevelMovePowerupHeavy(benchmark::State& state) {
    std::vector<PossibleMatchData> moves;
    PlayLevels(state, kPlainLevel, [&moves](LevelStarter& level) { return PlayForPowerups(level, moves); },
               &PlacePowerups);
}
BENCHMARK(BM_LevelMovePowerupHeavy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
