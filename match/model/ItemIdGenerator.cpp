/*
 * Picks item and blocker ids for start cells and spawn points, and counts each id it hands out. A
 * request first looks for a level-defined id, from the start layout or a spawn point's queue, and
 * otherwise draws from the spawn table. An item draw finds where the item would land, gathers the
 * permitted choices, shifts their weights by luck and neighbours, then rolls on the board's logic
 * stream. The constructor prepares the tables the draws read. AdjustDifficulty sets the luck that
 * later draws use and clears the repeat history, so it has to run before a refill's spawns.
 */
#include "match/model/ItemIdGenerator.h"

#include <algorithm>
#include <limits>

#include "match/model/Board.h"
#include "match/model/Offset.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

namespace {
// Takes one number from the logic stream, so the private stream follows from the board's seed and
// a replay with the same seed gives the same picks.
std::uint32_t SeedFrom(Engine::RandomStream& logic) {
    return static_cast<std::uint32_t>(logic.Range(0, std::numeric_limits<int>::max()));
}

// The sides of a cell the spawn choice looks at: left, right, up and down.
constexpr Offset kSides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
}  // namespace

ItemIdGenerator::ItemIdGenerator(Board& board, const State::DifficultyCurveInfo* curve)
    : board_(board), random_(SeedFrom(board.LogicRandom())), curve_(curve) {
    const ItemKinds& kinds = board.Kinds();
    const SpawnTable& table = board.Spawns();
    const State::LevelInfo& level = board.Level();
    // At least 1, because AdjustDifficulty divides by it.
    TotalMovesCount = static_cast<float>(std::max(1, level.Settings.MovesCount));

    isMatchItem_.assign(kinds.Count(), 0);
    isDeliveryItem_.assign(kinds.Count(), 0);
    totalSpawned_.assign(kinds.Count(), 0);
    for (IdIndex id : table.ItemIds()) {
        const ItemKind& kind = kinds.Item(id);
        if (kind.CanAppearInBowler) {
            isMatchItem_[static_cast<std::size_t>(id)] = 1;
            matchItemIds_.push_back(id);
        }
        if (kind.EmbeddedBlocker != NoId && kinds.Blocker(kind.EmbeddedBlocker).IsDeliveryTarget()) {
            isDeliveryItem_[static_cast<std::size_t>(id)] = 1;
            anyDeliveryItem_ = true;
        }
        // Later candidate lists hold pointers into choices_, so the vector must be complete before
        // the first list is built and must not grow afterwards.
        choices_.push_back({id, table.Weight(id), table.TotalCount(id), table.OneTimeCount(id), table.IsLimitedItem(id),
                            Flag(isDeliveryItem_, id), IsMatchItem(id)});
        anyOneTimeItem_ = anyOneTimeItem_ || table.OneTimeCount(id) > 0;
    }
    // Total counts, one-time counts and nearness to an exit are the only hard rules that change
    // between picks. If no choice has any of them, the lists built below stay right for the whole
    // level.
    fixedCandidates_ = std::none_of(choices_.begin(), choices_.end(), [](const SpawnChoice& choice) {
        return choice.TotalCount > 0 || choice.OneTimeCount > 0 || choice.Delivery;
    });
    for (const SpawnChoice& choice : choices_) {
        fixedCandidateLists_[0].Add(choice);
        if (!choice.Limited) fixedCandidateLists_[1].Add(choice);
    }

    const Field& field = board.GetField();
    // Looked up once here because every weighted draw reads the neighbours of its landing cell.
    sides_.resize(static_cast<std::size_t>(field.CellCount()));
    for (int cell = 0; cell < field.CellCount(); ++cell)
        for (std::size_t side = 0; side < std::size(kSides); ++side)
            sides_[static_cast<std::size_t>(cell)][side] = field.CellIndexAt(field.Cell(cell).Pos + kSides[side]);
    // The per-position tables cover the whole cols by rows rectangle, holes included, so that
    // Frame can index them by plain arithmetic.
    const auto frame = static_cast<std::size_t>(field.Cols() * field.Rows());
    startupItems_.assign(frame, Unset);
    startupBlockers_.assign(frame, Unset);
    spawnQueue_.assign(frame, {});
    spawnQueueHead_.assign(frame, 0);
    prevSpawned_.assign(frame, {NoId, 0});
    candidates_.reserve(8);
    itemCandidates_.Choices.reserve(choices_.size());
    // Sized for all choices at once; a pick with fewer candidates fills only the front part and
    // notes its length in weightCount_.
    weights_.resize(choices_.size());
    neighborFactors_.assign(kinds.Count(), 0.0f);

    if (level.StartItems.empty()) return;
    // This draw uses the private stream and takes nothing further from the board's logic stream.
    // The modulo brings it into range: with 3 variants, a draw of 7 picks variant 1.
    const int variant = random_.Range(0, std::numeric_limits<int>::max()) % static_cast<int>(level.StartItems.size());
    const State::StartupItemsInfo& layout = level.StartItems[static_cast<std::size_t>(variant)];
    // An id the registry doesn't know is stored as NoId, which differs from Unset: the position
    // counts as predefined and no draw replaces it. Entries outside the valid cells are dropped.
    for (const auto& entry : layout.Field)
        if (const int f = Frame(entry.Pos); f >= 0) startupItems_[static_cast<std::size_t>(f)] = kinds.Find(entry.Id);
    for (const auto& entry : layout.ItemAnomalies)
        if (const int f = Frame(entry.Pos); f >= 0) startupBlockers_[static_cast<std::size_t>(f)] = kinds.Find(entry.Id);
    // Entries for one position are appended, so they are handed out in the order the layout lists
    // them.
    for (const auto& entry : layout.Spawn)
        if (const int f = Frame(entry.Pos); f >= 0) spawnQueue_[static_cast<std::size_t>(f)].push_back(kinds.Find(entry.Id));
}

// Row-major index into the per-position tables, or -1 for a position that is no valid cell. With 9
// columns, row 2 and column 3 give 21.
int ItemIdGenerator::Frame(PositionInfo pos) const {
    const Field& field = board_.GetField();
    return field.IsValidWayCellPos(pos) ? pos.Row * field.Cols() + pos.Col : -1;
}

// A position outside the field reads as Unset, so callers treat it like a cell the layout leaves
// open.
IdIndex ItemIdGenerator::StartupAt(const std::vector<IdIndex>& map, PositionInfo pos) const {
    const int f = Frame(pos);
    return f < 0 ? Unset : map[static_cast<std::size_t>(f)];
}

// The caller's vector may be empty or shorter than the registry; an id past its end has simply not
// been counted yet.
int ItemIdGenerator::CountOf(const std::vector<int>& counts, IdIndex id) const {
    return id >= 0 && static_cast<std::size_t>(id) < counts.size() ? counts[static_cast<std::size_t>(id)] : 0;
}

// Updates two tallies: the caller's, which the one-time rule reads, and the generator's own for
// the level, which the total cap reads. Items and blockers share one id space, so one vector
// serves both. NoId is ignored.
void ItemIdGenerator::Count(IdIndex id, std::vector<int>& curCountById) {
    if (id < 0) return;
    if (static_cast<std::size_t>(id) >= curCountById.size()) curCountById.resize(board_.Kinds().Count(), 0);
    ++curCountById[static_cast<std::size_t>(id)];
    ++totalSpawned_[static_cast<std::size_t>(id)];
}

// A total of 0 or less means the id has no cap.
bool ItemIdGenerator::TotalReached(IdIndex id) const {
    const int total = board_.Spawns().TotalCount(id);
    return total > 0 && totalSpawned_[static_cast<std::size_t>(id)] >= total;
}

// A layout id is taken as it is, without checking `exclude` or the caps, but it is still counted
// and so uses up its share of a capped total.
IdIndex ItemIdGenerator::StartupItemId(PositionInfo pos, std::vector<int>& curCountById, IdExclusion exclude) {
    IdIndex id = StartupAt(startupItems_, pos);
    if (id == Unset) id = NextFieldItemId(pos, curCountById, exclude, false);
    Count(id, curCountById);
    return id;
}

IdIndex ItemIdGenerator::ChosenItemId(PositionInfo pos, std::vector<int>& curCountById, IdExclusion exclude) {
    const IdIndex id = NextFieldItemId(pos, curCountById, exclude, false);
    Count(id, curCountById);
    return id;
}

// A blank or unknown layout entry ends in false without a draw, so a layout can keep a cell free
// of blockers. Only an Unset cell goes on to the random choice.
bool ItemIdGenerator::TryGetStartupAnomalyId(PositionInfo pos, std::vector<int>& curCountById, IdIndex& result) {
    IdIndex id = StartupAt(startupBlockers_, pos);
    if (id == Unset) id = NextAnomalyId(curCountById, false);
    result = NoId;
    if (board_.Kinds().IsBlank(id)) return false;
    Count(id, curCountById);
    result = id;
    return true;
}

// Queued ids come first and skip the weights, the caps and `excludeLimited`. The head index moves
// on even when the queued id is NoId, so such an entry costs one call that yields nothing.
IdIndex ItemIdGenerator::SpawnItemId(PositionInfo pos, std::vector<int>& curCountById, bool excludeLimited) {
    IdIndex id = NoId;
    const int f = Frame(pos);
    if (f >= 0 && spawnQueueHead_[static_cast<std::size_t>(f)] < spawnQueue_[static_cast<std::size_t>(f)].size()) {
        id = spawnQueue_[static_cast<std::size_t>(f)][spawnQueueHead_[static_cast<std::size_t>(f)]++];
    } else {
        id = NextFieldItemId(pos, curCountById, {}, excludeLimited);
    }
    if (id == NoId) return NoId;
    Count(id, curCountById);
    if (f >= 0) {
        // Tracks how often this spawn point has made the same id in a row, for the repeat rule in
        // CalcAdjustedWeights. Spawning a, a, b leaves b with a run of 1.
        auto& [last, run] = prevSpawned_[static_cast<std::size_t>(f)];
        run = last == id ? run + 1 : 1;
        last = id;
    }
    ++CurSpawedCount;
    return id;
}

bool ItemIdGenerator::TryGetSpawnAnomalyId(std::vector<int>& curCountById, bool excludeLimited, IdIndex& result) {
    const IdIndex id = NextAnomalyId(curCountById, excludeLimited);
    result = NoId;
    if (board_.Kinds().IsBlank(id)) return false;
    Count(id, curCountById);
    result = id;
    return true;
}

// The rules no pick may break: a limited id while limited ids are excluded,
// a delivery item landing near an exit, an id past its total count or at its
// one-time count.
bool ItemIdGenerator::IsHardExcludedItem(const SpawnChoice& choice, const std::vector<int>& curCountById,
                                         bool excludeLimited, bool nearExit) const {
    // A count of 0 switches its rule off. With a one-time count of 2, the id is barred once the
    // caller's tally shows 2.
    if (excludeLimited && choice.Limited) return true;
    if (nearExit && choice.Delivery) return true;
    if (choice.TotalCount > 0 && totalSpawned_[static_cast<std::size_t>(choice.Id)] >= choice.TotalCount) return true;
    return choice.OneTimeCount > 0 && CountOf(curCountById, choice.Id) >= choice.OneTimeCount;
}

IdIndex ItemIdGenerator::NextFieldItemId(PositionInfo pos, const std::vector<int>& curCountById, IdExclusion exclude,
                                         bool excludeLimited) {
    if (choices_.empty()) return NoId;
    Gravity& gravity = board_.GetGravity();
    const Field& field = board_.GetField();
    // Weights and the exit rule judge the cell where the item will come to rest, not the one where
    // it appears; without a landing cell the starting position stands in.
    const int landing = gravity.FindFallFinalCell(field.CellIndexAt(pos));
    const PositionInfo landingPos = landing < 0 ? pos : field.Cell(landing).Pos;
    // Only a delivery item minds how near to an exit it lands.
    const std::optional<int> toExit = anyDeliveryItem_ ? gravity.CalcDirectDistToDestination(landingPos) : std::nullopt;
    // A delivery item landing at distance 2 is barred, at distance 3 it is allowed. No distance at
    // all counts as not near.
    const bool nearExit = toExit.has_value() && *toExit <= 2;

    const Candidates& candidates = ItemCandidates(curCountById, exclude, excludeLimited, nearExit);
    // An id still under its one-time count is handed out before anything
    // else, the first of them in the level's order.
    if (anyOneTimeItem_)
        for (const SpawnChoice* choice : candidates.Choices)
            if (choice->OneTimeCount > 0) return choice->Id;

    // `candidates` may refer to itemCandidates_, so both the weighting and the draw have to finish
    // before the fallback below clears that list.
    CalcAdjustedWeights(candidates, landing, landingPos, pos);
    if (const IdIndex drawn = GetRandomWithWeights(); drawn != NoId) return drawn;

    // Last resort: any id that breaks none of the hard rules, whatever the
    // caller's own exclusion and the weights say.
    itemCandidates_.Clear();
    for (const SpawnChoice& choice : choices_)
        if (!IsHardExcludedItem(choice, curCountById, excludeLimited, nearExit)) itemCandidates_.Add(choice);
    const std::vector<const SpawnChoice*>& allowed = itemCandidates_.Choices;
    if (allowed.empty()) return NoId;
    // Uses the private stream, so a fallback pick doesn't shift the logic stream's later results.
    return allowed[static_cast<std::size_t>(random_.Range(0, static_cast<int>(allowed.size())))]->Id;
}

void ItemIdGenerator::Candidates::Add(const SpawnChoice& choice) {
    Choices.push_back(&choice);
    Sum += choice.Weight;
    if (choice.Match) MatchSum += choice.Weight;
    else AnyNonMatch = true;
}

void ItemIdGenerator::Candidates::Clear() {
    Choices.clear();
    Sum = 0.0f;
    MatchSum = 0.0f;
    AnyNonMatch = false;
}

const ItemIdGenerator::Candidates& ItemIdGenerator::ItemCandidates(const std::vector<int>& curCountById,
                                                                   IdExclusion exclude, bool excludeLimited,
                                                                   bool nearExit) {
    // The shared lists know nothing of a caller's rule, so any rule forces a fresh filter. The
    // list returned from there is scratch and lasts only until the next pick.
    if (fixedCandidates_ && exclude.ExcludesNothing()) return fixedCandidateLists_[excludeLimited ? 1 : 0];
    itemCandidates_.Clear();
    for (const SpawnChoice& choice : choices_)
        if (!exclude(choice.Id) && !IsHardExcludedItem(choice, curCountById, excludeLimited, nearExit))
            itemCandidates_.Add(choice);
    return itemCandidates_;
}

// 0.75 for each side of the landing cell an id stands on, 0.25 more where it
// stands on the next cell beyond too. Ids the kinds learnt after the spawn
// table are no choice's and are passed over.
void ItemIdGenerator::CalcFutureNeighborsFactors(int landing, PositionInfo landingPos) {
    // Resets only the entries the previous pick touched, at most four, instead of the whole table.
    for (int i = 0; i < neighborCount_; ++i)
        neighborFactors_[static_cast<std::size_t>(neighbors_[static_cast<std::size_t>(i)])] = 0.0f;
    neighborCount_ = 0;
    const Gravity& gravity = board_.GetGravity();
    const Field& field = board_.GetField();
    for (std::size_t side = 0; side < std::size(kSides); ++side) {
        // Without a landing cell there is no row in sides_, so the neighbour is looked up by
        // position.
        const int nearCell = landing >= 0 ? sides_[static_cast<std::size_t>(landing)][side]
                                          : field.CellIndexAt(landingPos + kSides[side]);
        if (nearCell < 0) continue;
        const IdIndex near = gravity.ItemIdIn(nearCell);
        if (near == NoId || static_cast<std::size_t>(near) >= neighborFactors_.size()) continue;
        const int beyond = sides_[static_cast<std::size_t>(nearCell)][side];
        const float bonus = beyond >= 0 && gravity.ItemIdIn(beyond) == near ? 1.0f : 0.75f;
        float& factor = neighborFactors_[static_cast<std::size_t>(near)];
        // A factor of 0 means the id is new to this pick. Every bonus is positive, so an id is
        // listed once however many sides it stands on. An id two deep on the left and single below
        // gets 1.0 + 0.75 = 1.75.
        if (factor == 0.0f) neighbors_[static_cast<std::size_t>(neighborCount_++)] = near;
        factor += bonus;
    }
}

// Matchable ids are weighted by neighbours and repeats first; the others are then rescaled to the
// new matchable sum, so that luck changes which colour comes rather than how often the rest
// appear.
void ItemIdGenerator::CalcAdjustedWeights(const Candidates& candidates, int landing, PositionInfo landingPos,
                                          PositionInfo pos) {
    const float luck = CurLuckyFactor;
    const float s = candidates.Sum;
    const float n = s - candidates.MatchSum;
    CalcFutureNeighborsFactors(landing, landingPos);
    const int f = Frame(pos);
    const auto [lastId, run] = f >= 0 ? prevSpawned_[static_cast<std::size_t>(f)] : std::pair<IdIndex, int>{NoId, 0};

    weightCount_ = candidates.Choices.size();
    float s2 = 0.0f;
    for (std::size_t i = 0; i < weightCount_; ++i) {
        const SpawnChoice& choice = *candidates.Choices[i];
        float c = choice.Weight;
        if (choice.Match) {
            // With weight 10, luck 0.2 and factor 1.75 the result is 13.5; with luck -1 it is
            // -7.5, which the clamp below turns into 0.
            if (const float factor = neighborFactors_[static_cast<std::size_t>(choice.Id)]; factor != 0.0f)
                c = c + luck * c * factor;
            // Luck also favours or hampers a repeat, so the 13.5 becomes 16.2. After five in a row
            // the weight is 0 and the draw turns to another id while any weight is left.
            if (choice.Id == lastId) c = run < 5 ? c * (1.0f + luck) : 0.0f;
            c = std::max(0.0f, c);
            s2 += c;
        }
        weights_[i] = {choice.Id, c};
    }
    // Without a positive matchable sum there is nothing to scale to, and the others keep their
    // table weights.
    if (!candidates.AnyNonMatch || s <= 0.0f || s2 <= 0.0f) return;
    // With matchable weights 80 and one other of 20, s is 100 and n is 20. If luck lifts the 80 to
    // 120, the other gets (120 + 0.2 * 120) * 0.2 = 28.8, about 19% of the new sum against 20%
    // before.
    for (std::size_t i = 0; i < weightCount_; ++i)
        if (!candidates.Choices[i]->Match) weights_[i].second = (s2 + (n / s) * s2) * (candidates.Choices[i]->Weight / s);
}

IdIndex ItemIdGenerator::GetRandomWithWeights() {
    const std::span<const std::pair<IdIndex, float>> weights = LastWeights();
    if (weights.empty()) return NoId;
    float sum = 0.0f;
    for (const auto& entry : weights) sum += entry.second;
    Engine::RandomStream& logic = board_.LogicRandom();
    // When every weight is 0, each candidate is equally likely, including one that the repeat rule
    // had set to 0.
    if (sum <= 0.0f) return weights[static_cast<std::size_t>(logic.Range(0, static_cast<int>(weights.size())))].first;
    // Walks the weights until the drawn amount is used up. For weights 2, 3, 5 and a draw of 4,
    // the first leaves 2 and the second goes below 0, so the second id is taken.
    float r = logic.Range(0.0f, sum);
    for (const auto& [id, weight] : weights) {
        r -= weight;
        if (r <= 0.0f) return id;
    }
    // Rounding can leave a small remainder after the last weight; the caller then uses its
    // fallback.
    return NoId;
}

IdIndex ItemIdGenerator::NextAnomalyId(const std::vector<int>& curCountById, bool excludeLimited) {
    const SpawnTable& table = board_.Spawns();
    candidates_.clear();
    for (IdIndex id : table.BlockerIds())
        if (!(excludeLimited && table.IsLimitedAnomaly(id)) && !TotalReached(id)) candidates_.push_back(id);
    // The one-time rule of the item choice: under the count forced, at it excluded.
    IdIndex forced = NoId;
    // Going backwards makes the last assignment to `forced` the first such id in table order. Ids
    // at their count are blanked in place, which keeps the order of the rest.
    for (auto it = candidates_.rbegin(); it != candidates_.rend(); ++it) {
        const int oneTime = table.OneTimeCount(*it);
        if (oneTime <= 0) continue;
        if (CountOf(curCountById, *it) < oneTime) forced = *it;
        else *it = NoId;
    }
    if (forced != NoId) return forced;
    Engine::RandomStream& logic = board_.LogicRandom();
    // Each id gets its own roll in table order and the first success wins, so earlier ids have the
    // advantage: two ids at 0.5 come out at 0.5 and 0.25. If all fail, there is no blocker.
    for (IdIndex id : candidates_) {
        const float p = table.Probability(id);
        if (id != NoId && p > 0.0f && logic.Range(0.0f, 1.0f) <= p) return id;
    }
    return NoId;
}

void ItemIdGenerator::AdjustDifficulty(int movesUsed, float goalsProgress, int powerupsCount) {
    // Repeat runs don't carry over from one refill to the next.
    std::fill(prevSpawned_.begin(), prevSpawned_.end(), std::pair<IdIndex, int>{NoId, 0});
    CurSpawedCount = 0;
    CurMovesProgress = static_cast<float>(movesUsed) / TotalMovesCount;
    CurGoalsProgress = goalsProgress;
    const std::optional<float> target = curve_ != nullptr ? curve_->Evaluate(CurMovesProgress) : std::nullopt;
    // Without a curve value the target equals the actual progress, so the gap is 0 and only
    // powerups can move the luck.
    CurTargetGoalsProgress = target.value_or(CurGoalsProgress);
    CurPowerupsCount = powerupsCount;
    if (CurGoalsProgress < 1.0f) {
        // Being 0.05 behind the target already gives the full 0.5, being 0.1 ahead gives -1. Each
        // powerup then takes off 0.15, and a positive result is halved: target 0.50, progress 0.47
        // and one powerup give 0.3, then 0.15, then 0.075.
        const float l0 = std::clamp((CurTargetGoalsProgress - CurGoalsProgress) * 10.0f, -1.0f, 0.5f);
        const float l1 = std::clamp(l0 - 0.15f * static_cast<float>(CurPowerupsCount), -1.0f, 1.0f);
        CurLuckyFactor = l1 > 0.0f ? l1 * 0.5f : l1;
    } else {
        // With all goals met, luck is at its lowest, and an id with a neighbour factor of 1 or
        // more drops to weight 0.
        CurLuckyFactor = -1.0f;
    }
}

// Replaces the contents of `result`, following the order of `boosters`; a booster listed twice
// adds its powerups twice, and one that isn't a startup booster adds none.
void ItemIdGenerator::GetPowerupKindsForBoosters(const std::vector<State::BoosterName>& boosters,
                                                  std::vector<PowerupKind>& result) {
    result.clear();
    for (State::BoosterName booster : boosters) {
        switch (booster) {
            case State::BoosterName::STARTUP_BOMB: result.insert(result.end(), {PowerupKind::BOMB, PowerupKind::BOMB}); break;
            case State::BoosterName::STARTUP_ROCKET:
                result.insert(result.end(), {PowerupKind::ROCKET_H, PowerupKind::ROCKET_V});
                break;
            case State::BoosterName::STARTUP_LAMP: result.push_back(PowerupKind::LAMP); break;
            default: break;
        }
    }
}

}  // namespace Velmoran::Game::Match
