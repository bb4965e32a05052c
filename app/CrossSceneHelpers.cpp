/*
 * Checks the two helpers separately and creates only the one that is absent, so a later scene's
 * starter can call this again without making duplicates.
 */
#include "app/CrossSceneHelpers.h"

#include "app/NotificationManager.h"
#include "platform/GameObject.h"
#include "presentation/helpers/MemoryManager.h"

namespace Velmoran {

void EnsureCrossSceneHelpers() {
    // The memory manager names its object itself.
    if (!Quenzal::Utils::MemoryManager::Instance())
        Engine::GameObject::Create("")->AddComponent<Quenzal::Utils::MemoryManager>();
    if (!Tovask::Tools::NotificationManager::Instance())
        Engine::GameObject::Create("[NotificationManager]")->AddComponent<Tovask::Tools::NotificationManager>();
}

}  // namespace Velmoran
