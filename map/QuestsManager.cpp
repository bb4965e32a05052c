/*
 * Pairs the current map's quest ids with the scene's views by index, then refreshes the views one
 * after another.
 */
#include "map/QuestsManager.h"

#include <stdexcept>

#include "state/map/MapController.h"

namespace Velmoran::Game::Map {

void QuestsManager::Setup() {
    const auto& ids = State::MapController::Instance()->GetCurMapQuestsIds();
    if (ids.size() != questHolders.size()) throw std::runtime_error("mapQuestsIds.Count != questHolders.Count");
    for (size_t i = 0; i < ids.size(); ++i)
        if (auto* quest = questHolders[i].Get()) quest->Init(ids[i]);
}

Engine::Routine QuestsManager::UpdateState() {
    // Locks are updated first, so the views below read quest states that already take them into
    // account.
    State::MapController::Instance()->UpdateQuestsLocks();
    for (const auto& holder : questHolders)
        if (auto* quest = holder.Get()) co_await quest->UpdateProgress();
}

}  // namespace Velmoran::Game::Map
