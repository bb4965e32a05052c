/*
 * Builds the per-id spawn values of a level once, in the constructor. Ids are interned first and
 * their numbers then index four parallel arrays, which Grow keeps at one common length.
 */
#include "match/model/SpawnTable.h"

#include <algorithm>
#include <stdexcept>

namespace Velmoran::Game::Match {

SpawnTable::SpawnTable(const State::LevelInfo& level, ItemKinds& kinds) {
    // These ids need not be in a spawn list; the final Grow then gives them zeros in every array.
    for (const auto& layout : level.StartItems) {
        for (const auto& entry : layout.Field) kinds.Intern(entry.Id);
        for (const auto& entry : layout.Spawn) kinds.Intern(entry.Id);
        for (const auto& entry : layout.ItemAnomalies) kinds.Intern(entry.Id);
    }
    std::vector<IdIndex> seen;
    for (const auto& spawn : level.Settings.FieldItems) {
        const IdIndex id = kinds.Intern(spawn.Id);
        if (std::find(seen.begin(), seen.end(), id) != seen.end())
            throw std::runtime_error("Duplicated ItemSpawnInfo with id: '" + spawn.Id + "'");
        seen.push_back(id);
        // Interning may have produced a new highest index, so the arrays must grow before the
        // writes below.
        Grow(kinds.Count());
        itemIds_.push_back(id);
        // A negative weight becomes 0, which makes IsLimitedItem true for the id.
        weight_[Index(id)] = std::max(0.0f, spawn.Weight);
        totalCount_[Index(id)] = std::max(0, spawn.TotalCount);
        oneTimeCount_[Index(id)] = std::max(0, spawn.OneTimeCount);
    }
    // A repeated blocker id is listed again; its last entry's values win.
    for (const auto& spawn : level.Settings.ItemAnomalies) {
        const IdIndex id = kinds.Intern(spawn.Id);
        Grow(kinds.Count());
        blockerIds_.push_back(id);
        probability_[Index(id)] = std::max(0.0f, spawn.Probability);
        // Items and blockers share the count arrays, so an id in both lists ends with the blocker
        // entry's counts.
        totalCount_[Index(id)] = std::max(0, spawn.TotalCount);
        oneTimeCount_[Index(id)] = std::max(0, spawn.OneTimeCount);
    }
    Grow(kinds.Count());
}

void SpawnTable::Grow(std::size_t count) {
    if (weight_.size() >= count) return;
    weight_.resize(count, 0.0f);
    probability_.resize(count, 0.0f);
    totalCount_.resize(count, 0);
    oneTimeCount_.resize(count, 0);
}

}  // namespace Velmoran::Game::Match
