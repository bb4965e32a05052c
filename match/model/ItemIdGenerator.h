#pragma once
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "match/model/IdExclusion.h"
#include "match/model/IdIndex.h"
#include "common/PowerupKind.h"
#include "platform/Random.h"
#include "common/PositionInfo.h"
#include "common/BoosterName.h"
#include "state/defs/level/DifficultyCurveInfo.h"

namespace Velmoran::Game::Match {

class Board;

// Chooses the item id of every cell filled at the start and of every item a
// spawn point makes, and the item blockers that ride on them: predefined
// layouts and spawn queues first, else a weighted draw over the level's
// spawn table that the per-refill lucky factor tilts towards or away from
// items that would match where they land.
//
// Counts (`curCountById`) are vectors indexed by id, owned by the caller;
// every id handed out is added to them.
class ItemIdGenerator {
public:
    // Draws the start layout variant, and seeds the generator's own stream,
    // from the board's logic stream. `curve` (may be null) is the
    // difficulty curve chosen for this attempt.
    ItemIdGenerator(Board& board, const State::DifficultyCurveInfo* curve);

    bool IsMatchItem(IdIndex id) const { return Flag(isMatchItem_, id); }
    const std::vector<IdIndex>& MatchItemIds() const { return matchItemIds_; }

    bool HasStartupItem(State::Common::PositionInfo pos) const { return StartupAt(startupItems_, pos) != Unset; }
    bool HasStartupAnomaly(State::Common::PositionInfo pos) const { return StartupAt(startupBlockers_, pos) != Unset; }
    IdIndex StartupItemId(State::Common::PositionInfo pos, std::vector<int>& curCountById, IdExclusion exclude = {});
    bool TryGetStartupAnomalyId(State::Common::PositionInfo pos, std::vector<int>& curCountById, IdIndex& result);
    // A chosen item id for the cell, never the layout's predefined one.
    IdIndex ChosenItemId(State::Common::PositionInfo pos, std::vector<int>& curCountById, IdExclusion exclude);

    // Renews the difficulty state; once at the start of every refill.
    void AdjustDifficulty(int movesUsed, float goalsProgress, int powerupsCount);
    // NoId when the level has no item ids (or nothing may be handed out).
    IdIndex SpawnItemId(State::Common::PositionInfo pos, std::vector<int>& curCountById, bool excludeLimited);
    bool TryGetSpawnAnomalyId(std::vector<int>& curCountById, bool excludeLimited, IdIndex& result);

    static void GetPowerupKindsForBoosters(const std::vector<State::BoosterName>& boosters, std::vector<PowerupKind>& result);

    float CurLuckyFactor = 0.0f;
    float CurMovesProgress = 0.0f;
    float CurGoalsProgress = 0.0f;
    float CurTargetGoalsProgress = 0.0f;
    int CurPowerupsCount = 0;
    int CurSpawedCount = 0;
    float TotalMovesCount = 1.0f;

    // The adjusted weight of each candidate after the last weighted draw, in
    // candidate order.
    std::span<const std::pair<IdIndex, float>> LastWeights() const {
        return std::span(weights_).first(weightCount_);
    }

private:
    static constexpr IdIndex Unset = -2;
    // What the choice reads of one item of the spawn table.
    struct SpawnChoice {
        IdIndex Id = NoId;
        float Weight = 0.0f;
        int TotalCount = 0;
        int OneTimeCount = 0;
        bool Limited = false;   // capped in total or without weight
        bool Delivery = false;  // leaves through exits
        bool Match = false;     // an ordinary matchable colour
    };

    // The choices a pick may make, with their weights summed in order.
    struct Candidates {
        std::vector<const SpawnChoice*> Choices;
        float Sum = 0.0f;
        float MatchSum = 0.0f;
        bool AnyNonMatch = false;

        void Add(const SpawnChoice& choice);
        void Clear();
    };

    IdIndex NextFieldItemId(State::Common::PositionInfo pos, const std::vector<int>& curCountById,
                            IdExclusion exclude, bool excludeLimited);
    IdIndex NextAnomalyId(const std::vector<int>& curCountById, bool excludeLimited);
    bool IsHardExcludedItem(const SpawnChoice& choice, const std::vector<int>& curCountById, bool excludeLimited,
                            bool nearExit) const;
    const Candidates& ItemCandidates(const std::vector<int>& curCountById, IdExclusion exclude, bool excludeLimited,
                                     bool nearExit);
    // `landing` is the landing cell, -1 where `landingPos` is none.
    void CalcAdjustedWeights(const Candidates& candidates, int landing, State::Common::PositionInfo landingPos,
                             State::Common::PositionInfo pos);
    void CalcFutureNeighborsFactors(int landing, State::Common::PositionInfo landingPos);
    IdIndex GetRandomWithWeights();
    void Count(IdIndex id, std::vector<int>& curCountById);
    bool TotalReached(IdIndex id) const;
    int CountOf(const std::vector<int>& counts, IdIndex id) const;
    static bool Flag(const std::vector<char>& flags, IdIndex id) {
        return id >= 0 && static_cast<std::size_t>(id) < flags.size() && flags[static_cast<std::size_t>(id)] != 0;
    }
    IdIndex StartupAt(const std::vector<IdIndex>& map, State::Common::PositionInfo pos) const;
    int Frame(State::Common::PositionInfo pos) const;

    Board& board_;
    Engine::RandomStream random_;  // the layout variant and the last-resort pick
    const State::DifficultyCurveInfo* curve_;
    std::vector<IdIndex> startupItems_;     // per frame position
    std::vector<IdIndex> startupBlockers_;  // per frame position
    std::vector<std::vector<IdIndex>> spawnQueue_;  // per frame position
    std::vector<std::size_t> spawnQueueHead_;
    std::vector<IdIndex> matchItemIds_;
    std::vector<char> isMatchItem_;
    std::vector<char> isDeliveryItem_;
    bool anyDeliveryItem_ = false;  // among the spawn table's items
    bool anyOneTimeItem_ = false;   // among the spawn table's items
    std::vector<SpawnChoice> choices_;  // the spawn table's items in its order
    // No choice has a count or an exit to keep to, so the hard rules leave
    // the same candidates every time: all choices, and those not limited.
    bool fixedCandidates_ = false;
    std::array<Candidates, 2> fixedCandidateLists_;
    // Per cell: the cells to its left, right, top and bottom, -1 for none.
    std::vector<std::array<int, 4>> sides_;
    std::vector<int> totalSpawned_;
    std::vector<std::pair<IdIndex, int>> prevSpawned_;  // per frame position: last id, run length

    // Scratch of every pick.
    std::vector<IdIndex> candidates_;
    Candidates itemCandidates_;
    std::vector<std::pair<IdIndex, float>> weights_;  // one per choice; the first weightCount_ are the last pick's
    std::size_t weightCount_ = 0;
    // Per id: the factor of the ids around the last landing cell, 0 for the
    // rest; those ids are listed to be cleared at the next pick.
    std::vector<float> neighborFactors_;
    std::array<IdIndex, 4> neighbors_{};
    int neighborCount_ = 0;
};

}  // namespace Velmoran::Game::Match
