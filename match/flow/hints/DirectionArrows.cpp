/*
 * Plays the wave that DirectionWave works out, as a routine on the level's host. The passes are
 * all calculated before the routine starts, and it then reads them over time, so the old wave has
 * to stop before they are calculated again.
 */
#include "match/flow/hints/DirectionArrows.h"

#include "match/flow/FlowWaits.h"

namespace Velmoran::Game::Match {

void DirectionArrows::Init(bool showSpawns, bool showDestinations) {
    view_->BuildArrows(level_->board.GetField());
    view_->SetSpawnsVisible(showSpawns);
    view_->SetDestinationsVisible(showDestinations);
}

void DirectionArrows::ShowDirections() {
    StopDirections();
    passes_.Calc(level_->board.GetField());
    wave_ = level_->host.StartRoutine(PlayWave());
}

Engine::Routine DirectionArrows::PlayWave() {
    for (std::size_t pass = 0; pass < passes_.PassCount(); ++pass) {
        for (State::Common::PositionInfo pos : passes_.Pass(pass)) Light(pos);
        // A pass without cells waits too, leaving a dark beat in the wave.
        co_await WaitSeconds(delay_);
    }
}

void DirectionArrows::Light(State::Common::PositionInfo pos) {
    view_->PlayArrow(pos);
    const Board& board = level_->board;
    const int cell = board.GetField().CellIndexAt(pos);
    // The arrow has lit by now; only the item's push depends on whether it can fall. The passes
    // list only positions that have a cell, so the index is not checked.
    if (!board.CanFallFrom(cell)) return;
    const ItemHandle handle = board.GetField().Cell(cell).CurrentItem;
    const FieldItem* item = board.Item(handle);
    if (item != nullptr && item->IsColourItem) view_->PushItemAlongFall(handle, board.GetField().Cell(cell).GravityDirection);
}

}  // namespace Velmoran::Game::Match
