#pragma once
#include <span>
#include <string>
#include <unordered_map>

namespace Velmoran::Game::Match {

// The break order of blocker ids: a higher order lies higher in a cell's
// stack and is hit first; the last id of the common list is the topmost.
// An id off the list has order -1: below every listed id, and it never spreads.
class BreakPriority {
public:
    BreakPriority() = default;
    // Logs "AnomaliesBreakPriority. Invalid or dublicated anomalyId found =
    // '<id>'" for an empty or repeated id and skips it without using up a number.
    explicit BreakPriority(std::span<const std::string> order);

    int GetBreakOrder(const std::string& id) const;

private:
    std::unordered_map<std::string, int> orderById_;
};

}  // namespace Velmoran::Game::Match
