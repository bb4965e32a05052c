/*
 * Turns the definitions into lookup tables once, so that later queries are single hash lookups.
 * Build walks maps, then their zones, then each zone's quests and tasks, and afterwards handles
 * the level list for the repeat queue and the level numbers. The first holder of an id wins, so
 * the order of the definitions decides ownership. Pointers and references handed out lead into
 * these tables and must not be kept across another Build.
 */
#include "state/map/MapStructure.h"

#include <unordered_set>

#include "core/logging/Log.h"
#include "core/utils/RandUtils.h"

namespace Velmoran::State {
namespace {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

const std::vector<std::string>& EmptyIds() {
    // Static, so that the reference returned for a missing id stays valid.
    static const std::vector<std::string> empty;
    return empty;
}

void LogInvalid(const char* kind, const std::string& id) {
    Log::TraceErrorFormat(LogTag::Map, "Dublicated or invalid {0} = '{1}'", kind, id);
}

// Pops the top of the stack into `queue`; false when it is empty.
bool PopInto(std::vector<std::string>& stack, std::vector<std::string>& queue) {
    if (stack.empty()) return false;
    queue.push_back(std::move(stack.back()));
    stack.pop_back();
    return true;
}

}  // namespace

void MapStructure::Build(const DefsHolder& defs) {
    allMapsIds_.clear();
    mapIndexByMapId_.clear();
    zonesIdsByMapId_.clear();
    mapIdByZoneId_.clear();
    prevZoneIdByZoneId_.clear();
    nextZoneIdByZoneId_.clear();
    questsIdsByMapId_.clear();
    questsIdsByZoneId_.clear();
    zoneIdByQuestId_.clear();
    mapIdByQuestId_.clear();
    zoneIdByTaskId_.clear();
    for (const auto& [id, map] : defs.Maps) IndexMap(map);
    CasheRepeatableLevels(defs.Levels);
    CasheLevels(defs.Levels);
}

void MapStructure::IndexMap(const MapDataInfo& map) {
    if (map.Name.empty() || mapIndexByMapId_.contains(map.Name)) {
        LogInvalid("mapId", map.Name);
        return;
    }
    allMapsIds_.push_back(map.Name);
    // Taken after the push, so the first map gets 1.
    mapIndexByMapId_[map.Name] = static_cast<int>(allMapsIds_.size());
    // The bare lookup creates an empty list, so a map without zones is found as empty and not as
    // absent. The same holds for the quest lists of maps and zones.
    zonesIdsByMapId_[map.Name];
    questsIdsByMapId_[map.Name];
    // Starts anew for each map, so neighbours never link across maps.
    const std::string* prev = nullptr;
    for (const auto& [id, zone] : map.MapZones) IndexZone(map.Name, zone, prev);
}

void MapStructure::IndexZone(const std::string& mapId, const ZoneInfo& zone, const std::string*& prev) {
    // Returns without moving prev, so the chain closes over a skipped zone: with A, B, a second A
    // and C, the zone after B is C.
    if (zone.Name.empty() || mapIdByZoneId_.contains(zone.Name)) {
        LogInvalid("zoneId", zone.Name);
        return;
    }
    mapIdByZoneId_[zone.Name] = mapId;
    zonesIdsByMapId_[mapId].push_back(zone.Name);
    questsIdsByZoneId_[zone.Name];
    if (prev) {
        prevZoneIdByZoneId_[zone.Name] = *prev;
        nextZoneIdByZoneId_[*prev] = zone.Name;
    }
    for (const std::string& questId : zone.Quests) IndexQuest(mapId, zone.Name, questId);
    for (const std::string& taskId : zone.TaksIds) {
        // A task listed by a second zone stays with the first.
        if (!zoneIdByTaskId_.try_emplace(taskId, zone.Name).second) LogInvalid("taskId", taskId);
    }
    // Points into the definitions, which outlive the walk, so no copy is needed.
    prev = &zone.Name;
}

void MapStructure::IndexQuest(const std::string& mapId, const std::string& zoneId, const std::string& questId) {
    // Quest ids are unique across all maps: a repeat in a later zone or map is left out of that
    // zone's and that map's lists too.
    if (questId.empty() || zoneIdByQuestId_.contains(questId)) {
        LogInvalid("questId", questId);
        return;
    }
    zoneIdByQuestId_[questId] = zoneId;
    mapIdByQuestId_[questId] = mapId;
    questsIdsByMapId_[mapId].push_back(questId);
    questsIdsByZoneId_[zoneId].push_back(questId);
}

bool MapStructure::IsTestLevel(const std::string& levelId) {
    return levelId == TEST_LEVEL || levelId == BUTTON_TEST_LEVEL;
}

// A level may be repeated once the chain is over, except the last one and the
// two test levels. The candidates go onto one stack per difficulty in random
// order; the queue then takes a hard level at every 7th place and a very hard
// one at every 10th while those last, normal levels otherwise.
void MapStructure::CasheRepeatableLevels(const std::vector<LevelInfo>& levels) {
    if (levels.empty()) return;
    const std::string& last = levels.back().Name;
    std::vector<const LevelInfo*> candidates;
    std::unordered_set<std::string> taken;
    for (const LevelInfo& level : levels)
        if (level.IsRepeatable && level.Name != last && !IsTestLevel(level.Name) && taken.insert(level.Name).second)
            candidates.push_back(&level);

    // Kept now, because the drawing loop empties the candidates while the queue loop still needs
    // the count.
    const int n = static_cast<int>(candidates.size());
    std::vector<std::string> normal, hard, veryHard;
    while (!candidates.empty()) {
        // The draw serves directly as an index, so it has to stay below the current count; erasing
        // the drawn entry ensures that each candidate is drawn once.
        const int drawn = Quenzal::Utils::RandUtils::GetRandomInt(0, static_cast<int>(candidates.size()));
        const LevelInfo& level = *candidates[static_cast<std::size_t>(drawn)];
        // Difficulty 0 is normal and 1 is hard; any other value counts as very hard.
        auto& stack = level.DifficultyLevel == 0 ? normal : level.DifficultyLevel == 1 ? hard : veryHard;
        stack.push_back(level.Name);
        candidates.erase(candidates.begin() + drawn);
    }
    for (int i = 1; i <= n; ++i) {
        // Hard has priority where both rules meet: place 70 takes a hard level, and a very hard
        // one only if no hard one is left. A place whose stack is empty falls through to the
        // normal levels.
        if (i % 7 == 0 && PopInto(hard, repeatableLevelIds_)) continue;
        if (i % 10 == 0 && PopInto(veryHard, repeatableLevelIds_)) continue;
        PopInto(normal, repeatableLevelIds_);
    }
}

void MapStructure::CasheLevels(const std::vector<LevelInfo>& levels) {
    levels_.clear();
    levelIndexByLevelId_.clear();
    for (const LevelInfo& level : levels) {
        // Skipped before numbering, so test levels leave no gap: the levels a, test_level, b give
        // a the number 1 and b the number 2.
        if (IsTestLevel(level.Name)) continue;
        if (levelIndexByLevelId_.contains(level.Name)) {
            LogInvalid("levelId", level.Name);
            continue;
        }
        levels_.push_back(level.Name);
        levelIndexByLevelId_[level.Name] = static_cast<int>(levels_.size());
    }
}

int MapStructure::GetLevelIndex(const std::string& levelId) const {
    int index = -1;
    return TryGetLevelIndex(levelId, index) ? index : -1;
}

bool MapStructure::TryGetLevelIndex(const std::string& levelId, int& index) const {
    const int* found = Find(levelIndexByLevelId_, levelId);
    // On a miss the caller's value stays as it was.
    if (found) index = *found;
    return found != nullptr;
}

bool MapStructure::TryGetMapIndexById(const std::string& mapId, int& index) const {
    const int* found = Find(mapIndexByMapId_, mapId);
    if (found) index = *found;
    return found != nullptr;
}

const std::vector<std::string>& MapStructure::GetZonesIds(const std::string& mapId) const {
    const auto* found = TryGetZonesByMapId(mapId);
    return found ? *found : EmptyIds();
}

const std::vector<std::string>& MapStructure::GetMapQuestsIds(const std::string& mapId) const {
    const auto* found = TryGetMapQuestsIds(mapId);
    return found ? *found : EmptyIds();
}

const std::vector<std::string>& MapStructure::GetZoneQuestsIds(const std::string& zoneId) const {
    const auto* found = TryGetZoneQuestsIds(zoneId);
    return found ? *found : EmptyIds();
}

const std::string* MapStructure::GetNextRepeatableLevelid(const std::string& curLevelId) const {
    if (repeatableLevelIds_.empty()) return nullptr;
    for (std::size_t i = 0; i < repeatableLevelIds_.size(); ++i)
        if (repeatableLevelIds_[i] == curLevelId) return &repeatableLevelIds_[(i + 1) % repeatableLevelIds_.size()];
    return &repeatableLevelIds_.front();
}

}  // namespace Velmoran::State
