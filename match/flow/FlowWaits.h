#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/pools/CollectionsPool.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// Waits `seconds` of game time; nothing at all for none, so a zero delay
// costs no frame.
Engine::Routine WaitSeconds(float seconds);

// Waits until `condition` holds, polled once a frame; after `timeout`
// seconds of game time it logs "<what> timed out" and ends anyway, so a
// missing event cannot hang the level.
Engine::Routine WaitUntilOrTimeout(std::function<bool()> condition, float timeout, std::string what);

// Waits `seconds` of game time, a frame at a time, or until a key, a button
// or a touch went down; true when a press cut it short.
Engine::Routine WaitSecondsOrPress(float seconds, bool& pressed);

// The lists of started routines a step waits for, kept for its next one.
using HandleListsPool = Tovask::CommonCore::ListsPool<Engine::RoutineHandle>;
// A pool grown for the steps of a long chain of powerups running at once.
HandleListsPool GrownHandleLists();

// Waits for every handle in order (those already over cost no frame), then
// gives the emptied list back to `pool`, which must outlive the wait.
Engine::Routine WaitAll(std::vector<Engine::RoutineHandle> handles, HandleListsPool& pool);

// A key, a button or a touch went down in this frame.
bool AnyPressThisFrame();

}  // namespace Velmoran::Game::Match
