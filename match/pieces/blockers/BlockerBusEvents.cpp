/*
 * Turns each callback about a cell blocker into one event fired through the event manager,
 * carrying just the blocker's id and position, so a subscriber learns what happened and where
 * without holding the blocker itself.
 */
#include "match/pieces/blockers/BlockerBusEvents.h"

#include "events/EventManager.h"
#include "events/records/BoardEvents.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;

void BlockerBusEvents::OnSpawned(const CellBlocker& blocker) {
    EventManager::Fire(Tovask::Events::Level_CellAnomalySpawned{blocker.Id(), blocker.Pos});
}

void BlockerBusEvents::OnBroken(const CellBlocker& blocker) {
    EventManager::Fire(Tovask::Events::Level_CellAnomalyBreak{blocker.Id(), blocker.Pos});
}

void BlockerBusEvents::OnTouched(const CellBlocker& blocker) {
    EventManager::Fire(Tovask::Events::Level_CellAnomalyTouched{blocker.Id(), blocker.Pos});
}

}  // namespace Velmoran::Game::Match
