#include "app/CrossSceneHelpers.h"

#include "app/MemoryManager.h"
#include "app/NotificationManager.h"
#include "platform/GameObject.h"

namespace Velmoran {

void EnsureCrossSceneHelpers() {
    // The memory manager names its object itself.
    if (!Quenzal::Utils::MemoryManager::Instance())
        Engine::GameObject::Create("")->AddComponent<Quenzal::Utils::MemoryManager>();
    if (!Tovask::Tools::NotificationManager::Instance())
        Engine::GameObject::Create("[NotificationManager]")->AddComponent<Tovask::Tools::NotificationManager>();
}

}  // namespace Velmoran
