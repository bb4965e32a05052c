/*
 * Credits a broken item blocker under its template's goal id, or under its blocker name when it
 * has no template, then destroys the item it rode on.
 */
#include "match/rules/blockers/LevelGoalsCredit.h"

namespace Velmoran::Game::Match {

void LevelGoalsCredit::Place(const ItemBlocker& blocker, ItemHandle item) {
    const ItemBlockerTemplate* templ = manager_->ItemTemplate(blocker);
    Credit(templ != nullptr ? std::string_view(templ->GoalId) : std::string_view(manager_->ItemBlockerName(blocker)));
    manager_->Owner().Items().Destroy(item);
}

void LevelGoalsCredit::Credit(std::string_view goalId) {
    if (const int slot = goals_->CreditBlocker(goalId); slot >= 0) goals_->LowerVisible(slot);
}

}  // namespace Velmoran::Game::Match
