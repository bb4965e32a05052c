#pragma once
#include <vector>

#include "match/model/IdIndex.h"
#include "match/model/ItemKinds.h"
#include "state/defs/level/LevelInfo.h"

namespace Velmoran::Game::Match {

// A level's spawn table as the board reads it: its item ids with their
// weights, its item-blocker ids with their probabilities, and the total and
// one-time counts of both, all by interned id.
class SpawnTable {
public:
    // Interns every id the level names (spawn lists and start layouts).
    // Throws std::runtime_error "Duplicated ItemSpawnInfo with id: '<id>'"
    // for an item id listed twice.
    SpawnTable(const State::LevelInfo& level, ItemKinds& kinds);

    const std::vector<IdIndex>& ItemIds() const { return itemIds_; }
    const std::vector<IdIndex>& BlockerIds() const { return blockerIds_; }
    std::size_t IdCount() const { return weight_.size(); }

    // 0 for an id the level does not list.
    float Weight(IdIndex id) const { return Known(id) ? weight_[Index(id)] : 0.0f; }
    float Probability(IdIndex id) const { return Known(id) ? probability_[Index(id)] : 0.0f; }
    int TotalCount(IdIndex id) const { return Known(id) ? totalCount_[Index(id)] : 0; }
    int OneTimeCount(IdIndex id) const { return Known(id) ? oneTimeCount_[Index(id)] : 0; }

    bool HasTotalCount(IdIndex id) const { return TotalCount(id) > 0; }
    bool HasWeight(IdIndex id) const { return Weight(id) > 0; }
    bool HasProbability(IdIndex id) const { return Probability(id) > 0; }
    // Not spawned freely: capped in total, or without weight (probability).
    bool IsLimitedItem(IdIndex id) const { return HasTotalCount(id) || !HasWeight(id); }
    bool IsLimitedAnomaly(IdIndex id) const { return HasTotalCount(id) || !HasProbability(id); }

private:
    std::size_t Index(IdIndex id) const { return static_cast<std::size_t>(id); }
    bool Known(IdIndex id) const { return id >= 0 && Index(id) < weight_.size(); }
    void Grow(std::size_t count);

    std::vector<IdIndex> itemIds_;
    std::vector<IdIndex> blockerIds_;
    std::vector<float> weight_;
    std::vector<float> probability_;
    std::vector<int> totalCount_;
    std::vector<int> oneTimeCount_;
};

}  // namespace Velmoran::Game::Match
