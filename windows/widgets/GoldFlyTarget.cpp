#include "windows/widgets/GoldFlyTarget.h"

#include "windows/CloneRefs.h"
#include "windows/flying/FlyingResourcesManager.h"

namespace Velmoran::Game::UI {

using Tovask::Tools::FlyingResourcesManager;

void GoldFlyTarget::RemapAfterClone(const Engine::CloneMap& map) { RemapRefs(map, pivot); }

void GoldFlyTarget::OnBegin() { FlyingResourcesManager::CurrentGoldTarget = FlyTarget(); }

void GoldFlyTarget::OnRemoved() {
    if (FlyingResourcesManager::CurrentGoldTarget.Get() == FlyTarget()) FlyingResourcesManager::CurrentGoldTarget = nullptr;
}

}  // namespace Velmoran::Game::UI
