/*
 * Pairs the scene's zone views with the current map's zone ids by index, then lets the bound views
 * play their progress one after another. Setup has to run before UpdateState, which skips unbound
 * views.
 */
#include "map/ZonesManager.h"

#include <stdexcept>

#include "state/map/MapController.h"

namespace Velmoran::Game::Map {

void ZonesManager::Setup() {
    const auto* map = State::MapController::Instance();
    const auto& ids = map->GetCurMapZonesIds();
    // Checked before any view is bound, so 3 ids with 2 views raise the error and the loop never
    // indexes past the end.
    if (ids.size() != zoneHolders.size()) throw std::runtime_error("mapZonesIds.Count != zoneHolders.Count");
    for (size_t i = 0; i < ids.size(); ++i)
        if (auto* zone = zoneHolders[i].Get(); zone && map->GetZoneProgressById(ids[i])) zone->Init(ids[i]);
}

Engine::Routine ZonesManager::UpdateState() {
    for (const auto& holder : zoneHolders) {
        auto* zone = holder.Get();
        if (!zone || !zone->IsBound() || !State::MapController::Instance()->GetZoneProgressById(zone->ZoneId()))
            continue;
        // Each zone is awaited before the next is looked at, so a later zone sees any state an
        // earlier one has changed.
        co_await zone->UpdateProgress();
    }
}

}  // namespace Velmoran::Game::Map
