#include "match/pieces/LevelBlockerGoals.h"

namespace Velmoran::Game::Match {

void LevelBlockerGoals::Place(const CellBlocker& blocker) {
    if (credits_ != nullptr) credits_->PlaceBlocker(blocker.GoalId());
}

void LevelBlockerGoals::Place(const ItemBlocker& blocker, ItemHandle item) {
    const ItemBlockerTemplate* templ = manager_->ItemTemplate(blocker);
    if (credits_ != nullptr)
        credits_->PlaceBlocker(templ != nullptr ? std::string_view(templ->GoalId)
                                                : std::string_view(manager_->ItemBlockerName(blocker)));
    manager_->Owner().Items().Destroy(item);
}

}  // namespace Velmoran::Game::Match
