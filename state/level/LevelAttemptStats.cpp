/*
 * Settles at construction whether the attempt repeats a completed level, so winning it later does
 * not change the answer. Without a progress controller, Repeated is false.
 */
#include "state/level/LevelAttemptStats.h"

#include <utility>

#include "state/progress/ProgressController.h"

namespace Velmoran::State {

LevelAttemptStats::LevelAttemptStats(std::string levelId, int attempt, int movesCount)
    : LevelId(std::move(levelId)), Attempt(attempt), LevelMovesCount(movesCount) {
    const ProgressController* progress = ProgressController::Instance();
    // Uses the member, since the parameter was moved from above.
    Repeated = progress && progress->IsLevelCompleted(LevelId);
}

void LevelAttemptStats::AddExtraMoves(int count) {
    ++BoughtMovesCount;
    AddedMoves += count;
}

}  // namespace Velmoran::State
