/*
 * Keeps two id-keyed tables of blocker templates, one for cells and one for items, and answers
 * look-ups from them. Shipped fills a fresh object through Add, and the finders then hand out
 * pointers into the tables instead of copies. A CellBlocker holds such a pointer, so the tables
 * have to outlive the blockers made from them. Item templates are also joined with the level's
 * definitions to register their kinds.
 */
#include "match/rules/blockers/BlockerTemplates.h"

#include <utility>

#include "core/logging/Log.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

// An empty goalId is stored as it is and CellBlocker::GoalId() falls back to the id, so cell_box
// is credited as "cell_box".
CellBlockerTemplate Cell(std::string id, CellBlockerKind kind, std::string goalId = {}, int width = 1, int height = 1) {
    return {std::move(id), kind, std::move(goalId), {}, width, height, std::nullopt};
}

// The kinds whose picture stays after the break fly it into the goal panel;
// the candies of one chest leave it one after another.
CellBlockerTemplate Flying(CellBlockerTemplate cell, float maxDelay = 0) {
    cell.Flight = BlockerFlightSettings{.MaxDelay = maxDelay};
    return cell;
}

ItemBlockerTemplate Item(std::string id, ItemBlockerType kind, std::string goalId, std::string futureGoalId = {}) {
    return {std::move(id), kind, std::move(goalId), std::move(futureGoalId)};
}

}  // namespace

BlockerTemplates BlockerTemplates::Shipped() {
    BlockerTemplates t;
    using K = CellBlockerKind;
    t.Add(Flying(Cell("cell_bear_2x1", K::Bear, "goal_bear", 2, 1)));
    t.Add(Cell("cell_box", K::Box));
    // Gives cell_candy1 to cell_candy8: eight ids with their own break orders that all count
    // toward goal_candy.
    for (int i = 1; i <= 8; ++i)
        t.Add(Flying(Cell("cell_candy" + std::to_string(i), K::Candy, "goal_candy", 2, 2), 0.3f));
    t.Add(Cell("cell_chain", K::Chain));
    t.Add(Flying(Cell("cell_chest", K::Chest, "", 2, 2)));
    t.Add(Cell("cell_chest_closed", K::ChestClosed, "", 2, 2));
    t.Add(Cell("cell_chest_locked", K::ChestLocked, "", 2, 2));
    t.Add(Flying(Cell("cell_dirty", K::Dirty)));
    t.Add(Cell("cell_ice", K::Ice));
    t.Add(Cell("cell_ice_2", K::Ice));
    t.Add(Cell("cell_jelly", K::Jelly));
    t.Add(Flying(Cell("cell_leaf", K::Leaf), 0.2f));
    t.Add(Cell("cell_yarn", K::Yarn, "goal_yarn"));
    using I = ItemBlockerType;
    t.Add(Item("item_bubble", I::Bubble, "goal_bubble"));
    // The goal is spelled out even though it equals the id, because LevelGoalsCredit passes an
    // item template's GoalId on without a fallback.
    t.Add(Item("item_cake", I::Cake, "item_cake"));
    t.Add(Item("item_yarn_ball", I::YarnBall, "goal_yarn_ball", "goal_yarn"));
    t.Add(Item("item_yarn_ball_tied", I::YarnBallTied, "goal_yarn_ball_tied", "goal_yarn"));
    return t;
}

void BlockerTemplates::Add(CellBlockerTemplate cell) {
    // The key is copied first so that it does not depend on the template being moved from. A
    // repeated id replaces the earlier template.
    std::string id = cell.Id;
    cells_.insert_or_assign(std::move(id), std::move(cell));
}

void BlockerTemplates::Add(ItemBlockerTemplate item) {
    std::string id = item.Id;
    items_.insert_or_assign(std::move(id), std::move(item));
}

void BlockerTemplates::RegisterItemBlockers(ItemKinds& kinds, const State::CommonInfo& common) const {
    for (const auto& [id, templ] : items_) {
        const State::AnomalyInfo* info = common.Anomalies.Find(id);
        if (info == nullptr) continue;
        const ItemBlockerFlags& flags = FlagsOf(templ.Kind);
        kinds.RegisterBlocker(*info, flags.CanMatch, flags.IsBreaksByPowerup);
    }
}

// Makes no blocker: it returns the stored template, and callers must handle null for an unknown
// id.
const CellBlockerTemplate* BlockerTemplates::CreateCell(const std::string& id) const {
    const CellBlockerTemplate* found = FindCell(id);
    if (found == nullptr)
        Log::TraceError(LogTag::Match, "Can't create CellAnomaly with key = '" + id + "' custom selector: False");
    return found;
}

const CellBlockerTemplate* BlockerTemplates::FindCell(const std::string& id) const {
    const auto it = cells_.find(id);
    return it == cells_.end() ? nullptr : &it->second;
}

const ItemBlockerTemplate* BlockerTemplates::FindItem(const std::string& id) const {
    const auto it = items_.find(id);
    return it == items_.end() ? nullptr : &it->second;
}

}  // namespace Velmoran::Game::Match
