/*
 * Puts the SDK's tag before each line and forwards it to the engine's log.
 */
#include "platform/PallixLog.h"

#include "platform/Debug.h"

namespace Pallix {

PallixLog& PallixLog::getInstance() {
    static PallixLog log;
    return log;
}

void PallixLog::addLog(const std::string& text) { Engine::Debug::Log("[Pallix] " + text); }

}  // namespace Pallix
