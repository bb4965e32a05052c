/*
 * Times the lock with a routine on the host that waits, then clears the flag.
 */
#include "match/flow/InputLock.h"

#include "core/logging/Log.h"
#include "match/flow/FlowWaits.h"

namespace Velmoran::Game::Match {

void InputLock::LockFor(float time) {
    if (locked_) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Match, "LockInput(time) - input already locked");
        return;
    }
    // Set before the routine starts, so the lock holds from this call on.
    locked_ = true;
    host_->StartRoutine(ReleaseAfter(time));
}

Engine::Routine InputLock::ReleaseAfter(float time) {
    co_await WaitSeconds(time);
    locked_ = false;
}

}  // namespace Velmoran::Game::Match
