#include "presentation/helpers/MemoryManager.h"

#include "core/logging/Log.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Time.h"

namespace Quenzal::Utils {

void MemoryManager::OnCreate() {
    Object().SetParent(nullptr);
    Object().SetName("[MemoryManager]");
    ImmortalSingleton::OnCreate();
}

// Nothing is garbage-collected here; freeing memory means dropping the
// templates and texts the engine keeps cached.
bool MemoryManager::TrySafeClearMemory() {
    Engine::Resources::ClearCache();
    return true;
}

void MemoryManager::OnMemoryWarning(const std::string& /*message*/) {
    Log::TraceWarning(LogTag::Utils, "OnMemoryWarning");
    const double now = Engine::Time::RealtimeSinceStartup();
    if (now - lastFreeTime_ <= MaxFreeInterval) return;
    TrySafeClearMemory();
    lastFreeTime_ = now;
    ++sceneFreeTimes_;
    Log::TraceWarningFormat(LogTag::Utils, "FreeMemory: {0}", sceneFreeTimes_);
}

void MemoryManager::OnMemoryWarningFromMenu() { OnMemoryWarning(""); }

}  // namespace Quenzal::Utils
