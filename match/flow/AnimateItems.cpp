/*
 * Shows what the board model has already decided and waits until it has been seen.
 * RefillAndAnimate collects the refill's inputs, lets gravity settle the whole board in the model,
 * and then AnimateItems plays the recorded paths.
 */
#include "match/flow/AnimateItems.h"

#include "match/flow/FlowWaits.h"
#include "match/model/ItemMotion.h"
#include "state/level/LevelController.h"

namespace Velmoran::Game::Match {

Engine::Routine AnimateItems(LevelContext& level, std::optional<float> forcedStepDuration) {
    for (ItemHandle delivered : level.board.GetGravity().DeliveredItems()) level.blockers.HandleDelivered(delivered);
    const float landed = ItemMotion::PlayRecordedPaths(
        level.board, forcedStepDuration,
        [&](ItemHandle handle, const FieldItem& item, float stepDuration) {
            level.view.PlayItemPath(handle, item, stepDuration);
        });
    co_await WaitSeconds(landed);
}

Engine::Routine RefillAndAnimate(LevelContext& level) {
    const Field& field = level.board.GetField();
    RefillInputs inputs;
    // Set only when this sublevel's goals are complete and another sublevel follows; on the last
    // one it stays false.
    inputs.DisallowLimited = !field.IsLastSublevel() && level.goals.IsSublevelCompleted(field.CurSublevelInd());
    // Without an active level, MovesUsed keeps its default.
    if (const auto* levels = State::LevelController::Instance(); levels && levels->IsLevelActive())
        inputs.MovesUsed = levels->GetCurMove();
    inputs.GoalsProgress = level.GoalsProgress();
    level.board.GetGravity().SpawnAndApplyGravity(level.ids, inputs);
    co_await AnimateItems(level);
}

}  // namespace Velmoran::Game::Match
