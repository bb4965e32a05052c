/*
 * Turns a broken blocker into a goal credit, either at once or by a flight to the panel. A cell
 * blocker's template decides this by its Flight, an item blocker's by its kind and by whether it
 * leaves an item behind.
 */
#include "match/pieces/LevelBlockerGoals.h"

#include "match/rules/blockers/ItemBlockerType.h"

namespace Velmoran::Game::Match {

void LevelBlockerGoals::Place(const CellBlocker& blocker) {
    if (credits_ == nullptr) return;
    if (!blocker.Template->Flight) {
        credits_->PlaceBlocker(blocker.GoalId());
        return;
    }
    const GoalFlightOrder picture{
        .BlockerId = blocker.Id(), .From = blocker.Pos, .Width = blocker.Width(), .Height = blocker.Height()};
    // It flies once its break has played.
    const float breakSeconds = blocker.IsAnimPlaying ? blocker.BreakDuration : 0.0f;
    credits_->PlaceFlyingBlocker(blocker.GoalId(), picture, breakSeconds, *blocker.Template->Flight);
}

void LevelBlockerGoals::Place(const ItemBlocker& blocker, ItemHandle item) {
    const ItemBlockerTemplate* templ = manager_->ItemTemplate(blocker);
    // Without a template the blocker's own name serves as the goal id.
    const std::string_view goalId =
        templ != nullptr ? std::string_view(templ->GoalId) : std::string_view(manager_->ItemBlockerName(blocker));
    const bool leavesItem = blocker.Info != nullptr && !blocker.Info->SpawnItemId.empty();
    if (credits_ != nullptr && templ != nullptr && !DontFlyInGoals(templ->Kind, leavesItem)) {
        credits_->PlaceFlyingItemBlocker(goalId, item);
        return;
    }
    // On this path no flight takes over the item, so it is destroyed here, even when no credits
    // are connected.
    if (credits_ != nullptr) credits_->PlaceBlocker(goalId);
    manager_->Owner().Items().Destroy(item);
}

}  // namespace Velmoran::Game::Match
