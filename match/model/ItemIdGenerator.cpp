#include "match/model/ItemIdGenerator.h"

#include <algorithm>
#include <limits>

#include "match/model/Board.h"
#include "match/model/Offset.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

namespace {
std::uint32_t SeedFrom(Engine::RandomStream& logic) {
    return static_cast<std::uint32_t>(logic.Range(0, std::numeric_limits<int>::max()));
}
}  // namespace

ItemIdGenerator::ItemIdGenerator(Board& board, const State::DifficultyCurveInfo* curve)
    : board_(board), random_(SeedFrom(board.LogicRandom())), curve_(curve) {
    const ItemKinds& kinds = board.Kinds();
    const SpawnTable& table = board.Spawns();
    const State::LevelInfo& level = board.Level();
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
        choices_.push_back({id, table.Weight(id), table.TotalCount(id), table.OneTimeCount(id), table.IsLimitedItem(id),
                            Flag(isDeliveryItem_, id), IsMatchItem(id)});
        anyOneTimeItem_ = anyOneTimeItem_ || table.OneTimeCount(id) > 0;
    }

    const Field& field = board.GetField();
    const auto frame = static_cast<std::size_t>(field.Cols() * field.Rows());
    startupItems_.assign(frame, Unset);
    startupBlockers_.assign(frame, Unset);
    spawnQueue_.assign(frame, {});
    spawnQueueHead_.assign(frame, 0);
    prevSpawned_.assign(frame, {NoId, 0});
    candidates_.reserve(8);
    itemCandidates_.reserve(choices_.size());
    weights_.reserve(8);

    if (level.StartItems.empty()) return;
    const int variant = random_.Range(0, std::numeric_limits<int>::max()) % static_cast<int>(level.StartItems.size());
    const State::StartupItemsInfo& layout = level.StartItems[static_cast<std::size_t>(variant)];
    for (const auto& entry : layout.Field)
        if (const int f = Frame(entry.Pos); f >= 0) startupItems_[static_cast<std::size_t>(f)] = kinds.Find(entry.Id);
    for (const auto& entry : layout.ItemAnomalies)
        if (const int f = Frame(entry.Pos); f >= 0) startupBlockers_[static_cast<std::size_t>(f)] = kinds.Find(entry.Id);
    for (const auto& entry : layout.Spawn)
        if (const int f = Frame(entry.Pos); f >= 0) spawnQueue_[static_cast<std::size_t>(f)].push_back(kinds.Find(entry.Id));
}

int ItemIdGenerator::Frame(PositionInfo pos) const {
    const Field& field = board_.GetField();
    return field.IsValidWayCellPos(pos) ? pos.Row * field.Cols() + pos.Col : -1;
}

IdIndex ItemIdGenerator::StartupAt(const std::vector<IdIndex>& map, PositionInfo pos) const {
    const int f = Frame(pos);
    return f < 0 ? Unset : map[static_cast<std::size_t>(f)];
}

int ItemIdGenerator::CountOf(const std::vector<int>& counts, IdIndex id) const {
    return id >= 0 && static_cast<std::size_t>(id) < counts.size() ? counts[static_cast<std::size_t>(id)] : 0;
}

void ItemIdGenerator::Count(IdIndex id, std::vector<int>& curCountById) {
    if (id < 0) return;
    if (static_cast<std::size_t>(id) >= curCountById.size()) curCountById.resize(board_.Kinds().Count(), 0);
    ++curCountById[static_cast<std::size_t>(id)];
    ++totalSpawned_[static_cast<std::size_t>(id)];
}

bool ItemIdGenerator::TotalReached(IdIndex id) const {
    const int total = board_.Spawns().TotalCount(id);
    return total > 0 && totalSpawned_[static_cast<std::size_t>(id)] >= total;
}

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

bool ItemIdGenerator::TryGetStartupAnomalyId(PositionInfo pos, std::vector<int>& curCountById, IdIndex& result) {
    IdIndex id = StartupAt(startupBlockers_, pos);
    if (id == Unset) id = NextAnomalyId(curCountById, false);
    result = NoId;
    if (board_.Kinds().IsBlank(id)) return false;
    Count(id, curCountById);
    result = id;
    return true;
}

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
    if (excludeLimited && choice.Limited) return true;
    if (nearExit && choice.Delivery) return true;
    if (choice.TotalCount > 0 && totalSpawned_[static_cast<std::size_t>(choice.Id)] >= choice.TotalCount) return true;
    return choice.OneTimeCount > 0 && CountOf(curCountById, choice.Id) >= choice.OneTimeCount;
}

IdIndex ItemIdGenerator::NextFieldItemId(PositionInfo pos, const std::vector<int>& curCountById, IdExclusion exclude,
                                         bool excludeLimited) {
    if (choices_.empty()) return NoId;
    Gravity& gravity = board_.GetGravity();
    const PositionInfo landing = gravity.FindFallFinalPos(pos);
    // Only a delivery item minds how near to an exit it lands.
    const std::optional<int> toExit = anyDeliveryItem_ ? gravity.CalcDirectDistToDestination(landing) : std::nullopt;
    const bool nearExit = toExit.has_value() && *toExit <= 2;

    itemCandidates_.clear();
    for (const SpawnChoice& choice : choices_)
        if (!exclude(choice.Id) && !IsHardExcludedItem(choice, curCountById, excludeLimited, nearExit))
            itemCandidates_.push_back(&choice);
    // An id still under its one-time count is handed out before anything
    // else, the first of them in the level's order.
    if (anyOneTimeItem_)
        for (const SpawnChoice* choice : itemCandidates_)
            if (choice->OneTimeCount > 0) return choice->Id;

    CalcAdjustedWeights(landing, pos);
    if (const IdIndex drawn = GetRandomWithWeights(); drawn != NoId) return drawn;

    // Last resort: any id that breaks none of the hard rules, whatever the
    // caller's own exclusion and the weights say.
    itemCandidates_.clear();
    for (const SpawnChoice& choice : choices_)
        if (!IsHardExcludedItem(choice, curCountById, excludeLimited, nearExit)) itemCandidates_.push_back(&choice);
    if (itemCandidates_.empty()) return NoId;
    return itemCandidates_[static_cast<std::size_t>(random_.Range(0, static_cast<int>(itemCandidates_.size())))]->Id;
}

// 0.75 for each side of the landing cell an id stands on, 0.25 more where it
// stands on the next cell beyond too.
void ItemIdGenerator::CalcFutureNeighborsFactors(PositionInfo landing) {
    neighborCount_ = 0;
    // Left, right, up and down.
    static constexpr Offset kSteps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (const Offset step : kSteps) {
        const IdIndex near = board_.TryGetCurrentItemId(landing + step);
        if (near == NoId) continue;
        const float bonus = board_.TryGetCurrentItemId(landing + step + step) == near ? 1.0f : 0.75f;
        int known = 0;
        while (known < neighborCount_ && neighbors_[static_cast<std::size_t>(known)].first != near) ++known;
        if (known == neighborCount_) neighbors_[static_cast<std::size_t>(neighborCount_++)] = {near, 0.0f};
        neighbors_[static_cast<std::size_t>(known)].second += bonus;
    }
}

float ItemIdGenerator::NeighborFactor(IdIndex id) const {
    for (int i = 0; i < neighborCount_; ++i)
        if (neighbors_[static_cast<std::size_t>(i)].first == id) return neighbors_[static_cast<std::size_t>(i)].second;
    return 0.0f;
}

void ItemIdGenerator::CalcAdjustedWeights(PositionInfo landing, PositionInfo pos) {
    const float luck = CurLuckyFactor;
    float s = 0.0f, m = 0.0f;
    bool anyNonMatch = false;
    for (const SpawnChoice* choice : itemCandidates_) {
        s += choice->Weight;
        if (choice->Match) m += choice->Weight;
        else anyNonMatch = true;
    }
    const float n = s - m;
    CalcFutureNeighborsFactors(landing);
    const int f = Frame(pos);
    const auto [lastId, run] = f >= 0 ? prevSpawned_[static_cast<std::size_t>(f)] : std::pair<IdIndex, int>{NoId, 0};

    weights_.clear();
    float s2 = 0.0f;
    for (const SpawnChoice* choice : itemCandidates_) {
        float c = choice->Weight;
        if (choice->Match) {
            if (const float factor = NeighborFactor(choice->Id); factor != 0.0f) c = c + luck * c * factor;
            if (choice->Id == lastId) c = run < 5 ? c * (1.0f + luck) : 0.0f;
            c = std::max(0.0f, c);
            s2 += c;
        }
        weights_.emplace_back(choice->Id, c);
    }
    if (!anyNonMatch || s <= 0.0f || s2 <= 0.0f) return;
    for (std::size_t i = 0; i < weights_.size(); ++i)
        if (!itemCandidates_[i]->Match) weights_[i].second = (s2 + (n / s) * s2) * (itemCandidates_[i]->Weight / s);
}

IdIndex ItemIdGenerator::GetRandomWithWeights() {
    if (weights_.empty()) return NoId;
    float sum = 0.0f;
    for (const auto& entry : weights_) sum += entry.second;
    Engine::RandomStream& logic = board_.LogicRandom();
    if (sum <= 0.0f) return weights_[static_cast<std::size_t>(logic.Range(0, static_cast<int>(weights_.size())))].first;
    float r = logic.Range(0.0f, sum);
    for (const auto& [id, weight] : weights_) {
        r -= weight;
        if (r <= 0.0f) return id;
    }
    return NoId;
}

IdIndex ItemIdGenerator::NextAnomalyId(const std::vector<int>& curCountById, bool excludeLimited) {
    const SpawnTable& table = board_.Spawns();
    candidates_.clear();
    for (IdIndex id : table.BlockerIds())
        if (!(excludeLimited && table.IsLimitedAnomaly(id)) && !TotalReached(id)) candidates_.push_back(id);
    // The one-time rule of the item choice: under the count forced, at it excluded.
    IdIndex forced = NoId;
    for (auto it = candidates_.rbegin(); it != candidates_.rend(); ++it) {
        const int oneTime = table.OneTimeCount(*it);
        if (oneTime <= 0) continue;
        if (CountOf(curCountById, *it) < oneTime) forced = *it;
        else *it = NoId;
    }
    if (forced != NoId) return forced;
    Engine::RandomStream& logic = board_.LogicRandom();
    for (IdIndex id : candidates_) {
        const float p = table.Probability(id);
        if (id != NoId && p > 0.0f && logic.Range(0.0f, 1.0f) <= p) return id;
    }
    return NoId;
}

void ItemIdGenerator::AdjustDifficulty(int movesUsed, float goalsProgress, int powerupsCount) {
    std::fill(prevSpawned_.begin(), prevSpawned_.end(), std::pair<IdIndex, int>{NoId, 0});
    CurSpawedCount = 0;
    CurMovesProgress = static_cast<float>(movesUsed) / TotalMovesCount;
    CurGoalsProgress = goalsProgress;
    const std::optional<float> target = curve_ != nullptr ? curve_->Evaluate(CurMovesProgress) : std::nullopt;
    CurTargetGoalsProgress = target.value_or(CurGoalsProgress);
    CurPowerupsCount = powerupsCount;
    if (CurGoalsProgress < 1.0f) {
        const float l0 = std::clamp((CurTargetGoalsProgress - CurGoalsProgress) * 10.0f, -1.0f, 0.5f);
        const float l1 = std::clamp(l0 - 0.15f * static_cast<float>(CurPowerupsCount), -1.0f, 1.0f);
        CurLuckyFactor = l1 > 0.0f ? l1 * 0.5f : l1;
    } else {
        CurLuckyFactor = -1.0f;
    }
}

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
