/*
 * Registers this widget's object as the shared landing point for flying gold and withdraws it on
 * removal.
 */
#include "windows/widgets/GoldFlyTarget.h"

#include "windows/flying/FlyingResourcesManager.h"

namespace Velmoran::Game::UI {

using Tovask::Tools::FlyingResourcesManager;

void GoldFlyTarget::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(pivot); }

void GoldFlyTarget::OnBegin() { FlyingResourcesManager::CurrentGoldTarget = FlyTarget(); }

void GoldFlyTarget::OnRemoved() {
    // Another widget may have registered since, and its target must stay.
    if (FlyingResourcesManager::CurrentGoldTarget.Get() == FlyTarget()) FlyingResourcesManager::CurrentGoldTarget = nullptr;
}

}  // namespace Velmoran::Game::UI
