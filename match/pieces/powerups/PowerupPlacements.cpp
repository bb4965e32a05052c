/*
 * Spreads placements over time: a sequence starts one flight, waits an interval and starts the
 * next, and each flight places its powerup when it lands. The generator writes to the board and
 * the view only animates the result. Bonus powerups skip the flight and are placed directly.
 */
#include "match/pieces/powerups/PowerupPlacements.h"

#include <utility>

namespace Velmoran::Game::Match {

void PowerupPlacements::Place(PowerupKind kind, int cell) {
    generator_->PlacePowerupAtCell(kind, cell);
    view_->StartPlacedAnim(board_->GetField().Cell(cell).CurrentItem, kind);
}

Engine::Routine PowerupPlacements::PlaceBonusPowerups(std::vector<PowerupKind> kinds) {
    const std::vector<int> cells = generator_->CellsForBonusPowerups(static_cast<int>(kinds.size()));
    // Runs over the cells found, not the kinds asked for: with 3 kinds and 2 free cells the third
    // kind is dropped. It relies on the generator giving no more cells than kinds.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Place(kinds[i], cells[i]);
        co_await Engine::WaitForSeconds{timings_.PlacementInterval()};
    }
}

Engine::Routine PowerupPlacements::PlaceFinalPowerups(PowerupMap finalPowerups, std::function<void(int)> takeMoves) {
    const Field& field = board_->GetField();
    std::vector<std::pair<int, PowerupKind>> placed;
    for (const auto& [pos, kind] : finalPowerups)
        if (const int cell = field.CellIndexAt(pos); cell >= 0) placed.emplace_back(cell, kind);
    const int count = static_cast<int>(placed.size());
    // Read before the first wait, since takeMoves lowers the counter during the loop and every
    // share must be worked out from the same total.
    const int movesLeft = moves_->Value();
    // The interval follows the size of the whole map, counting positions that gave no cell and
    // were skipped above.
    const float interval = PowerupTimings::FinalPlacementInterval(static_cast<int>(finalPowerups.size()));
    co_await Engine::WaitForSeconds{PowerupTimings::BeforeFinalPlacements};
    Engine::RoutineHandle last;
    for (int i = 0; i < count; ++i) {
        takeMoves(PowerupsGenerator::FinalPowerupMoves(i, count, movesLeft));
        last = host_->StartRoutine(SpawnPowerupFromPos(placed[i].second, Source::MovesCounter, placed[i].first));
        co_await Engine::WaitForSeconds{interval};
    }
    // With no cell to take one, the moves left still leave the counter.
    if (count == 0 && generator_->IsPowerupsActive() && !moves_->IsInfinityMoves() && movesLeft > 0)
        takeMoves(movesLeft);
    // All flights take equally long, so the last one started is the last to land. With nothing
    // started the handle is empty and the routine still takes one frame.
    if (last.IsRunning()) co_await last;
    else co_await Engine::NextFrame{};
}

Engine::Routine PowerupPlacements::PlaceWinStreakPowerups() {
    const PowerupMap map = generator_->TakeWinStreakPowerups(winStreak_->GetCurTierInfo());
    std::vector<Engine::RoutineHandle> flights;
    const Field& field = board_->GetField();
    for (const auto& [pos, kind] : map) {
        const int cell = field.CellIndexAt(pos);
        if (cell < 0) continue;
        flights.push_back(host_->StartRoutine(SpawnPowerupFromPos(kind, Source::Dial, cell)));
        co_await Engine::WaitForSeconds{PowerupTimings::WinStreakPlacementInterval};
    }
    for (const Engine::RoutineHandle& flight : flights)
        if (flight.IsRunning()) co_await flight;
}

Engine::Routine PowerupPlacements::SpawnPowerupFromPos(PowerupKind kind, Source source, int cell) {
    view_->FlyPlacedPowerup(source, board_->GetField().Cell(cell).Pos, timings_.PlacementFlight());
    co_await Engine::WaitForSeconds{timings_.PlacementFlight()};
    Place(kind, cell);
}

}  // namespace Velmoran::Game::Match
