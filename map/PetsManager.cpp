/*
 * Passes the map's set-up and its start-up step on to the listed pets, skipping references that
 * are empty.
 */
#include "map/PetsManager.h"

namespace Velmoran::Game::Map {

void PetsManager::Setup() {
    for (const auto& holder : petHolders)
        if (auto* pet = holder.Get()) pet->Init();
}

Engine::Routine PetsManager::UpdateState() {
    for (const auto& holder : petHolders)
        if (auto* pet = holder.Get()) co_await pet->UpgradeProgress(0);
}

}  // namespace Velmoran::Game::Map
