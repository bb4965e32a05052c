/*
 * Runs the level's routines inside a guard that hands a std::exception to onError.
 */
#include "match/flow/LevelContext.h"

namespace Velmoran::Game::Match {

namespace {
Engine::Routine Guarded(Engine::Routine routine, LevelContext& level) {
    try {
        co_await std::move(routine);
    } catch (const std::exception& error) {
        level.onError(error);
    }
}
}  // namespace

Engine::RoutineHandle LevelContext::Start(Engine::Routine routine) {
    // The guard keeps a reference, so this context must outlive the routine.
    return host.StartRoutine(Guarded(std::move(routine), *this));
}

}  // namespace Velmoran::Game::Match
