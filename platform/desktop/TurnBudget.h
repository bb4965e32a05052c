#pragma once
#include <chrono>

#include "platform/ThreadCpuTime.h"

namespace Engine::Desktop {

// How much of the main thread the game loop's turn has taken so far: the
// thread's CPU time since the last turn ended. The loop sleeps between
// turns, and sleeping takes none, so the time is the turn's own work. Work
// that can wait (see DesktopRenderPort) runs only while the turn has taken
// less than kWorkAheadUntil, so that it never makes a turn long.
class TurnBudget {
public:
    static constexpr std::chrono::microseconds kWorkAheadUntil{4000};

    TurnBudget() : turnStart_(ThreadCpuTime()) {}

    bool HasRoom() const { return ThreadCpuTime() - turnStart_ < kWorkAheadUntil; }
    // Ends the turn: what the thread does next belongs to the next one.
    void EndTurn() { turnStart_ = ThreadCpuTime(); }

private:
    std::chrono::nanoseconds turnStart_;
};

}  // namespace Engine::Desktop
