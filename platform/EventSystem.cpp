#include "platform/EventSystem.h"

#include "platform/SceneManager.h"

namespace Engine {

EventSystem* EventSystem::Current() { return FindFirstOfType<EventSystem>(); }

}  // namespace Engine
