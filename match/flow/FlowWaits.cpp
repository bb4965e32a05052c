/*
 * Gives the level's flow its waits for time, for other routines, for a condition and for a press,
 * and the pool that takes the handle lists back.
 */
#include "match/flow/FlowWaits.h"

#include "core/logging/Log.h"
#include "platform/Input.h"
#include "platform/Time.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

Engine::Routine WaitSeconds(float seconds) {
    if (seconds > 0.0f) co_await Engine::WaitForSeconds{seconds};
}

HandleListsPool GrownHandleLists() {
    HandleListsPool pool;
    Tovask::CommonCore::PrefillLists(pool, 64, 16);
    return pool;
}

Engine::Routine WaitAll(std::vector<Engine::RoutineHandle> handles, HandleListsPool& pool) {
    // The routines run side by side, so waiting in turn lasts as long as the slowest: with 0.2 and
    // 0.5 seconds, the second wait takes only the remaining 0.3.
    for (const Engine::RoutineHandle& handle : handles)
        if (handle.IsRunning()) co_await handle;
    // Clearing keeps the list's capacity for its next use.
    handles.clear();
    pool.Return(std::move(handles));
}

Engine::Routine WaitUntilOrTimeout(std::function<bool()> condition, float timeout, std::string what) {
    if (condition()) co_return;
    const double deadline = Engine::Time::TimeSinceStart() + timeout;
    co_await Engine::WaitUntil{[&] { return condition() || Engine::Time::TimeSinceStart() >= deadline; }};
    // Tested again because the wait also ends at the deadline; a condition that came true in that
    // last frame is no timeout.
    if (!condition()) Log::TraceError(LogTag::Match, what + " timed out");
}

Engine::Routine WaitSecondsOrPress(float seconds, bool& pressed) {
    pressed = false;
    const double end = Engine::Time::TimeSinceStart() + seconds;
    while (Engine::Time::TimeSinceStart() < end) {
        // The frame passes before the first look, so a press in the starting frame does not count.
        co_await Engine::NextFrame{};
        if (AnyPressThisFrame()) {
            pressed = true;
            co_return;
        }
    }
}

bool AnyPressThisFrame() { return Engine::Input::AnyKeyDown() || Engine::Input::GetMouseButtonDown(0); }

}  // namespace Velmoran::Game::Match
