/*
 * Numbers the blocker ids of a list from 0 upward, so that a later id gets a higher break order.
 */
#include "match/rules/blockers/BreakPriority.h"

#include "core/logging/Log.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

BreakPriority::BreakPriority(std::span<const std::string> order) {
    int next = 0;
    for (const std::string& id : order) {
        // The first occurrence keeps its number: "a", "a", "b" gives a = 0 and b = 1, after one
        // logged error.
        if (id.empty() || !orderById_.try_emplace(id, next).second) {
            // The odd spelling is the line's own.
            Log::TraceError(LogTag::Match, "AnomaliesBreakPriority. Invalid or dublicated anomalyId found = '" + id + "'");
            continue;
        }
        ++next;
    }
}

int BreakPriority::GetBreakOrder(const std::string& id) const {
    const auto it = orderById_.find(id);
    return it == orderById_.end() ? -1 : it->second;
}

}  // namespace Velmoran::Game::Match
