#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "state/defs/DefsHolder.h"

namespace Velmoran::State {

// The map structure as the definitions give it, indexed once per game-state
// build and never saved: maps with their 1-based index, the zones of each
// map in order with their neighbours, the quests of each map and zone, the
// zone of each task, the level order with the level number the player sees,
// and the queue the repeat mode plays after the last level. The lists handed
// out are the index's own.
class MapStructure {
public:
    // The two levels kept out of the level order and the repeat queue.
    static constexpr const char* TEST_LEVEL = "test_level";
    static constexpr const char* BUTTON_TEST_LEVEL = "button_test";

    // Replaces the index by one of `defs`. Empty or duplicate map, zone,
    // quest and task ids and duplicate level names are logged (tag Map) and
    // skipped, the first one kept. The repeat queue is drawn on the engine's
    // global random stream and appended to.
    void Build(const DefsHolder& defs);

    // The definitions' levels without the two test levels.
    const std::vector<std::string>& GetLevels() const { return levels_; }
    // 1-based; -1 for a level not in the order.
    int GetLevelIndex(const std::string& levelId) const;
    bool TryGetLevelIndex(const std::string& levelId, int& index) const;

    const std::vector<std::string>& AllMapsIds() const { return allMapsIds_; }
    bool TryGetMapIndexById(const std::string& mapId, int& index) const;

    // The mapped id, null when absent.
    const std::string* GetMapIdByZoneId(const std::string& zoneId) const { return Find(mapIdByZoneId_, zoneId); }
    const std::string* GetNextZoneId(const std::string& zoneId) const { return Find(nextZoneIdByZoneId_, zoneId); }
    const std::string* GetPrevZoneId(const std::string& zoneId) const { return Find(prevZoneIdByZoneId_, zoneId); }
    const std::string* GetZoneIdByQuestId(const std::string& questId) const { return Find(zoneIdByQuestId_, questId); }
    const std::string* GetMapIdByQuestId(const std::string& questId) const { return Find(mapIdByQuestId_, questId); }
    const std::string* GetZoneIdByTaskId(const std::string& taskId) const { return Find(zoneIdByTaskId_, taskId); }

    // The list, null when absent.
    const std::vector<std::string>* TryGetZonesByMapId(const std::string& mapId) const {
        return Find(zonesIdsByMapId_, mapId);
    }
    const std::vector<std::string>* TryGetMapQuestsIds(const std::string& mapId) const {
        return Find(questsIdsByMapId_, mapId);
    }
    const std::vector<std::string>* TryGetZoneQuestsIds(const std::string& zoneId) const {
        return Find(questsIdsByZoneId_, zoneId);
    }
    // The list, or a shared empty one when absent.
    const std::vector<std::string>& GetZonesIds(const std::string& mapId) const;
    const std::vector<std::string>& GetMapQuestsIds(const std::string& mapId) const;
    const std::vector<std::string>& GetZoneQuestsIds(const std::string& zoneId) const;

    const std::vector<std::string>& GetRepeatableLevelIds() const { return repeatableLevelIds_; }
    // The queue entry after `curLevelId`, wrapping round; the first entry for
    // a level not in the queue; null for an empty queue.
    const std::string* GetNextRepeatableLevelid(const std::string& curLevelId) const;

private:
    template <class V>
    using IdMap = std::unordered_map<std::string, V>;

    template <class V>
    static const V* Find(const IdMap<V>& map, const std::string& id) {
        const auto found = map.find(id);
        return found == map.end() ? nullptr : &found->second;
    }

    static bool IsTestLevel(const std::string& levelId);
    void IndexMap(const MapDataInfo& map);
    void IndexZone(const std::string& mapId, const ZoneInfo& zone, const std::string*& prev);
    void IndexQuest(const std::string& mapId, const std::string& zoneId, const std::string& questId);
    void CasheRepeatableLevels(const std::vector<LevelInfo>& levels);
    void CasheLevels(const std::vector<LevelInfo>& levels);

    std::vector<std::string> allMapsIds_;
    IdMap<int> mapIndexByMapId_;
    IdMap<std::vector<std::string>> zonesIdsByMapId_;
    IdMap<std::string> mapIdByZoneId_;
    IdMap<std::string> prevZoneIdByZoneId_;
    IdMap<std::string> nextZoneIdByZoneId_;
    IdMap<std::vector<std::string>> questsIdsByMapId_;
    IdMap<std::vector<std::string>> questsIdsByZoneId_;
    IdMap<std::string> zoneIdByQuestId_;
    IdMap<std::string> mapIdByQuestId_;
    IdMap<std::string> zoneIdByTaskId_;
    std::vector<std::string> levels_;
    IdMap<int> levelIndexByLevelId_;
    std::vector<std::string> repeatableLevelIds_;
};

}  // namespace Velmoran::State
