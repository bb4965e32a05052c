#pragma once
#include <chrono>

#include "platform/ThreadCpuTime.h"

namespace Engine::Desktop {

// How much of the main thread the game loop's turn has taken so far: the
// thread's CPU time since the turn began, or, where no loop tells when it
// begins (a frame run by itself), since the last turn ended. Work that can
// wait (see DesktopRenderPort) runs only while the turn has taken less than
// kWorkAheadUntil, so that it never makes a turn long.
class TurnBudget {
public:
    static constexpr std::chrono::microseconds kWorkAheadUntil{4000};

    TurnBudget() : turnStart_(ThreadCpuTime()) {}

    bool HasRoom() const { return ThreadCpuTime() - turnStart_ < kWorkAheadUntil; }
    // Starts a turn, or ends one: what the thread does next belongs to the next.
    void Restart() { turnStart_ = ThreadCpuTime(); }

private:
    std::chrono::nanoseconds turnStart_;
};

}  // namespace Engine::Desktop
