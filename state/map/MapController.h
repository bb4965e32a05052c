#pragma once
#include <string>
#include <vector>

#include "state/ScenesController.h"
#include "state/StateController.h"
#include "state/defs/level/LevelInfo.h"
#include "state/map/MapStateData.h"
#include "state/map/MapStructure.h"

namespace Velmoran::State {

// The saved state of the meta-game map (save key "map"): every quest, and for
// every map its own state and its zones' states. The map scene reports zones
// unlocked, revived and completed and quests appeared and finished; the
// controller derives the states that follow from other progress (a zone is
// ready to unlock once its unlock task is done, a quest ready to appear once
// its rule holds) and sends the player to a map scene. Beside it keeps the
// structure index of the definitions, built at PostInit.
//
// Zone operations act on the player's current map; an id that is not on it,
// like an unknown quest or a current map without a record, throws
// std::out_of_range.
class MapController : public Quenzal::State::StateController<MapController> {
public:
    enum class ZoneGroupState { BLOCKED = 0, NOT_BLOCKED = 1 };

    using StateController::StateController;

    void PostInit() override;
    // Read only from saves of state version 3000000 on; below 3020600 the
    // quests and zones of the completed levels are completed afterwards.
    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    const MapStructure& Structure() const { return structure_; }
    const MapStateData& State() const { return state_; }

    // The current map's record and definition.
    MapProgress& CurMapProgress();
    const MapProgress& CurMapProgress() const;
    const MapDataInfo* MapInfo() const;
    const OrderedDict<QuestProgress>& QuestsProgress() const { return state_.QuestsProgress; }
    const QuestProgress& GetQuestProgress(const std::string& questId) const;
    // The zone's record in its own map; null when any step misses.
    const ZoneProgress* GetZoneProgressById(const std::string& zoneId) const;
    bool TryGetZoneProgressById(const std::string& zoneId, const ZoneProgress*& progress) const;
    // The zone that holds the quest, of any map.
    bool TryGetZoneIdByQuestId(const std::string& questId, std::string& zoneId) const;
    // An unknown zone logs an error (tag Map) and gives false.
    bool IsZoneCompleted(const std::string& zoneId) const;
    bool IsZoneLocked(const std::string& zoneId) const;
    // True for the first zone of a map, and when the previous zone has no record.
    bool IsPrevZoneCompleted(const std::string& zoneId) const;
    static ZoneGroupState GetZoneStateGroup(ZoneState state);
    // The definition of the level the start button plays; null without one.
    const LevelInfo* GetActiveLevelInfo() const;
    bool IsValidMapId(const std::string& mapId) const;
    const std::vector<std::string>& GetCurMapZonesIds() const;
    const std::vector<std::string>& GetCurMapQuestsIds() const;

    // A record for every defined map and quest that has none, the maps then
    // updated; saves.
    void InitState();
    // DISABLED and BLOCKED_BY_TUTORIAL maps become IN_PROGRESS; no save.
    void UpdateMaps();
    // DISABLED quests whose rule holds become READY_TO_APPEAR; no save.
    void UpdateQuestsLocks();
    // DISABLED zones of the current map whose unlock task is blank or done
    // become READY_TO_UNLOCK, saving per zone. A zone the map's definition no
    // longer holds is logged and kept as saved.
    void UpdateZones();
    void UpdateProgress();
    void UnlockZone(const std::string& zoneId);
    void OnZoneQuestCompleted(const std::string& zoneId);
    void CompleteZone(const std::string& zoneId);
    void LockZone(const std::string& zoneId);
    void QuestAppeared(const std::string& questId);
    // Creates the quest's record when it has none.
    void CompleteQuest(const std::string& questId);
    // An empty state, not saved (the progress reset saves).
    void ResetProgress() { state_ = MapStateData(); }

    // To the player's current map, or to `mapId` (which becomes current); a
    // map scene is named after its map and is loaded again even when it is
    // the scene already loaded. An unknown map is logged and nothing happens.
    void GoToMap(LoadingMode loadingMode);
    void GoToMap(const std::string& mapId, LoadingMode loadingMode);

private:
    ZoneProgress& CurMapZone(const std::string& zoneId);
    void SetZoneState(const std::string& zoneId, ZoneState state);
    bool IsZoneReadyToUnlock(const ZoneInfo& zone) const;

    MapStateData state_;
    MapStructure structure_;
};

}  // namespace Velmoran::State
