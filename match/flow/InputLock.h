#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// The level's own input lock: set while the level starts, while a move runs
// and once the level has ended; a miss swap sets it for a moment. Set from
// the start.
class InputLock {
public:
    explicit InputLock(Engine::Component& host) : host_(&host) {}

    bool IsSet() const { return locked_; }
    void Set() { locked_ = true; }
    void Clear() { locked_ = false; }
    // Sets the lock for `time` seconds. While it is set already this logs
    // "LockInput(time) - input already locked" and changes nothing.
    void LockFor(float time);

private:
    Engine::Routine ReleaseAfter(float time);

    Engine::Component* host_;
    bool locked_ = true;
};

}  // namespace Velmoran::Game::Match
