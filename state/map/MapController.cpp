/*
 * Holds the progress of quests, zones and maps and moves them from state to state. PostInit builds
 * the index that the id queries use, Load reads the saved records and InitState adds the missing
 * ones. A zone normally runs from DISABLED to READY_TO_UNLOCK in UpdateZones, IN_PROGRESS in
 * UnlockZone, READY_TO_ACTIVATE in OnZoneQuestCompleted and COMPLETED in CompleteZone. Those calls
 * write the new state first, then derive what follows from it. Queries by zone id reach any map
 * through the index, while changes touch the current map alone.
 */
#include "state/map/MapController.h"

#include <stdexcept>

#include "core/logging/Log.h"
#include "state/SavedAttr.h"
#include "state/GameState.h"
#include "state/DefsController.h"
#include "state/defs/DefsXml.h"
#include "state/links/IStoryProgress.h"
#include "state/links/RegisteredAs.h"
#include "state/migrations/StateMigrationHelpers.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::State {
namespace {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

// Dereferences the instance unchecked, so the definitions controller must exist before any method
// that reads definitions runs.
const DefsHolder& Definitions() { return DefsController::Instance()->Defs(); }

// Returns a reference, so the fallback is a static. Without a progress controller the id is empty,
// which IsValidMapId rejects.
const std::string& CurrentMapId() {
    static const std::string none;
    const ProgressController* progress = ProgressController::Instance();
    return progress ? progress->PlayerProgress().CurrentMapId : none;
}

// The record of the id; std::out_of_range when there is none.
template <class Dict>
auto& Lookup(Dict& dict, const std::string& id, const char* what) {
    // The result takes its constness from the dictionary, which lets both CurMapProgress overloads
    // share this lookup.
    if (auto* found = dict.Find(id)) return *found;
    throw std::out_of_range(std::string("MapController. ") + what + " '" + id + "' not found");
}

const MapDataInfo& MapDefinition(const std::string& mapId) {
    if (const MapDataInfo* map = Definitions().Maps.Find(mapId)) return *map;
    throw std::out_of_range("MapController. map definition '" + mapId + "' not found");
}

}  // namespace

void MapController::PostInit() {
    StateController::PostInit();
    // Copies ids out of the definitions, so these must be loaded by now. Until this has run, zone
    // and quest queries through the index find nothing.
    structure_.Build(Definitions());
}

void MapController::Load(pugi::xml_node node) {
    // Leaves the state untouched for such a save; InitState can then create the records from the
    // definitions.
    if (StateMigrationHelpers::NeedResetProgress(Owner().Version)) return;
    namespace XmlUtils = DefsXml::XmlUtils;
    XmlUtils::ForEachSavedEntry(node, "quests_progress", "MapController", [&](const std::string& questId,
                                                                              pugi::xml_node child) {
        // Checks that the quest is still defined before its record is read and stored.
        DefinitionOf(Definitions().MapQuests.Find(questId));
        QuestProgress quest;
        quest.Load(child);
        state_.QuestsProgress.Set(questId, std::move(quest));
    });
    XmlUtils::ForEachSavedEntry(node, "maps_progress", "MapController", [&](const std::string& id,
                                                                            pugi::xml_node child) {
        // Seeded from the definition first: a zone added since the save was written keeps its
        // DISABLED record, and MapProgress::Load accepts only zones that are already seeded.
        MapProgress map(MapDefinition(id));
        map.Load(child);
        state_.MapsProgress.Set(id, std::move(map));
    });
    // Runs after both loops because the migration completes quests and zones on top of the records
    // just read.
    if (StateMigrationHelpers::TryMigrateProgress(Owner().Version)) {
        StateMigrationHelpers::TryMigrateMapQuests();
        StateMigrationHelpers::TryMigrateZonesProgress();
    }
}

void MapController::Save(pugi::xml_node elem) {
    for (const auto& [id, quest] : state_.QuestsProgress) quest.Save(elem.append_child("quests_progress"));
    for (const auto& [id, map] : state_.MapsProgress) map.Save(elem.append_child("maps_progress"));
}

MapProgress& MapController::CurMapProgress() { return Lookup(state_.MapsProgress, CurrentMapId(), "map"); }

const MapProgress& MapController::CurMapProgress() const {
    return Lookup(state_.MapsProgress, CurrentMapId(), "map");
}

const MapDataInfo* MapController::MapInfo() const { return Definitions().Maps.Find(CurrentMapId()); }

const QuestProgress& MapController::GetQuestProgress(const std::string& questId) const {
    return Lookup(state_.QuestsProgress, questId, "quest");
}

// Goes from zone to map by the index, from map to record, then to the zone within it, so a zone of
// another map is found too.
const ZoneProgress* MapController::GetZoneProgressById(const std::string& zoneId) const {
    const std::string* mapId = structure_.GetMapIdByZoneId(zoneId);
    if (!mapId) return nullptr;
    const MapProgress* map = state_.MapsProgress.Find(*mapId);
    return map ? map->TryGetZoneProgress(zoneId) : nullptr;
}

bool MapController::TryGetZoneProgressById(const std::string& zoneId, const ZoneProgress*& progress) const {
    progress = GetZoneProgressById(zoneId);
    return progress != nullptr;
}

bool MapController::TryGetZoneIdByQuestId(const std::string& questId, std::string& zoneId) const {
    const std::string* found = structure_.GetZoneIdByQuestId(questId);
    // A miss clears the caller's string instead of leaving the old value in it.
    zoneId = found ? *found : std::string();
    return found != nullptr;
}

bool MapController::IsZoneCompleted(const std::string& zoneId) const {
    const ZoneProgress* zone = GetZoneProgressById(zoneId);
    if (!zone) Log::TraceError(LogTag::Map, "MapController. IsZoneCompleted. Can't find zone with id = '" + zoneId + "'");
    return zone && zone->State == ZoneState::COMPLETED;
}

// Not the opposite of IsZoneCompleted: both give false for an unknown zone and for one in
// progress. READY_TO_UNLOCK is not locked here either, though GetZoneStateGroup puts it in
// BLOCKED.
bool MapController::IsZoneLocked(const std::string& zoneId) const {
    const ZoneProgress* zone = GetZoneProgressById(zoneId);
    if (!zone) Log::TraceError(LogTag::Map, "MapController. IsZoneLocked. Can't find zone with id = '" + zoneId + "'");
    return zone && (zone->State == ZoneState::DISABLED || zone->State == ZoneState::LOCKED);
}

bool MapController::IsPrevZoneCompleted(const std::string& zoneId) const {
    const std::string* prevId = structure_.GetPrevZoneId(zoneId);
    if (!prevId) return true;
    const ZoneProgress* prev = GetZoneProgressById(*prevId);
    // A missing record counts as completed, so a gap in the saved data does not hold back the zone
    // behind it.
    return !prev || prev->State == ZoneState::COMPLETED;
}

MapController::ZoneGroupState MapController::GetZoneStateGroup(ZoneState state) {
    switch (state) {
        case ZoneState::IN_PROGRESS:
        case ZoneState::COMPLETED:
        case ZoneState::READY_TO_ACTIVATE: return ZoneGroupState::NOT_BLOCKED;
        // Takes in DISABLED, LOCKED and READY_TO_UNLOCK, and would take in any state added later
        // without a case of its own.
        default: return ZoneGroupState::BLOCKED;
    }
}

const LevelInfo* MapController::GetActiveLevelInfo() const {
    const std::string levelId = ProgressController::Instance()->GetActiveLevelId();
    return levelId.empty() ? nullptr : DefsController::Instance()->GetLevelInfoById(levelId);
}

bool MapController::IsValidMapId(const std::string& mapId) const {
    int index = 0;
    // The index is required by the call but unused; only its presence matters.
    return !mapId.empty() && structure_.TryGetMapIndexById(mapId, index);
}

const std::vector<std::string>& MapController::GetCurMapZonesIds() const {
    return structure_.GetZonesIds(CurrentMapId());
}

const std::vector<std::string>& MapController::GetCurMapQuestsIds() const {
    return structure_.GetMapQuestsIds(CurrentMapId());
}

// Adds only what is missing, so loaded progress survives and content added later gets its records.
// New maps start DISABLED, which is why UpdateMaps follows before the single save. Zones are not
// advanced here; that is left to UpdateZones.
void MapController::InitState() {
    for (const auto& [mapId, map] : Definitions().Maps)
        if (!state_.MapsProgress.Contains(mapId)) state_.MapsProgress.Set(mapId, MapProgress(map));
    for (const auto& [questId, quest] : Definitions().MapQuests)
        if (!state_.QuestsProgress.Contains(questId)) state_.QuestsProgress.Set(questId, QuestProgress(questId));
    UpdateMaps();
    Owner().Save();
}

void MapController::UpdateMaps() {
    for (auto& [mapId, map] : state_.MapsProgress) {
        if (map.State != MapState::DISABLED && map.State != MapState::BLOCKED_BY_TUTORIAL) continue;
        // Called for its check alone: a map to be opened that has no definition throws before its
        // state changes.
        MapDefinition(mapId);
        map.State = MapState::IN_PROGRESS;
    }
}

void MapController::UpdateQuestsLocks() {
    const ProgressController* progress = ProgressController::Instance();
    for (auto& [questId, quest] : state_.QuestsProgress) {
        // Only DISABLED quests are looked at, so a quest that has moved on is never set back when
        // its rule stops holding.
        if (quest.State != QuestState::DISABLED) continue;
        const QuestInfo* info = Definitions().MapQuests.Find(questId);
        if (info && progress->IsDone(info->AccessibilityCondition)) quest.State = QuestState::READY_TO_APPEAR;
    }
}

bool MapController::IsZoneReadyToUnlock(const ZoneInfo& zone) const {
    const std::string& taskId = zone.ZoneUnlockConditionTaskId;
    // True for an empty id and for one of whitespace only: both mean that no task guards the zone.
    if (taskId.find_first_not_of(" \t\n\v\f\r") == std::string::npos) return true;
    const auto* tasks = RegisteredAs<ITaskProgress>(Owner());
    // With no task progress registered, a zone that names a task stays closed.
    return tasks && tasks->GetTaskState(taskId) == Task::TaskState::COMPLETED;
}

void MapController::UpdateZones() {
    MapProgress& map = CurMapProgress();
    const MapDataInfo& definition = MapDefinition(map.Id);
    for (auto& [zoneId, zone] : map.ZonesProgress) {
        // Skipping all other states makes repeated calls harmless and keeps a zone set to LOCKED
        // from being reopened here.
        if (zone.State != ZoneState::DISABLED) continue;
        const ZoneInfo* info = definition.MapZones.Find(zoneId);
        if (!info) {
            // A zone a content update removed: its record stays as saved.
            Log::TraceErrorFormat(LogTag::Map, "MapController. UpdateZones. cant find {0} in mapZones dict", zoneId);
            continue;
        }
        if (!IsZoneReadyToUnlock(*info)) continue;
        zone.State = ZoneState::READY_TO_UNLOCK;
        Owner().Save();
    }
}

void MapController::UpdateProgress() {
    UpdateMaps();
    UpdateQuestsLocks();
    UpdateZones();
    // UpdateMaps and UpdateQuestsLocks do not save, and UpdateZones does so only when a zone
    // changes, so this save covers the rest.
    Owner().Save();
}

ZoneProgress& MapController::CurMapZone(const std::string& zoneId) {
    return Lookup(CurMapProgress().ZonesProgress, zoneId, "zone");
}

// Does not check the state being left, so callers must keep the order of steps. An id not on the
// current map throws before anything is changed or saved.
void MapController::SetZoneState(const std::string& zoneId, ZoneState state) { CurMapZone(zoneId).State = state; }

void MapController::UnlockZone(const std::string& zoneId) {
    // Written before the updates, so UpdateZones no longer sees this zone as DISABLED and the
    // quest rules are checked after the change.
    SetZoneState(zoneId, ZoneState::IN_PROGRESS);
    UpdateZones();
    UpdateQuestsLocks();
    ProgressController::Instance()->UpdateLevelsProgress();
    Owner().Save();
}

void MapController::OnZoneQuestCompleted(const std::string& zoneId) {
    // The zone now counts as NOT_BLOCKED, but IsZoneCompleted stays false until CompleteZone is
    // called.
    SetZoneState(zoneId, ZoneState::READY_TO_ACTIVATE);
    UpdateZones();
    Owner().Save();
}

void MapController::CompleteZone(const std::string& zoneId) {
    SetZoneState(zoneId, ZoneState::COMPLETED);
    UpdateZones();
    Owner().Save();
    UpdateMaps();
    ProgressController::Instance()->UpdateLevelsProgress();
}

void MapController::LockZone(const std::string& zoneId) {
    SetZoneState(zoneId, ZoneState::LOCKED);
    Owner().Save();
}

void MapController::QuestAppeared(const std::string& questId) {
    // Throws for a quest without a record, whereas CompleteQuest creates one.
    Lookup(state_.QuestsProgress, questId, "quest").State = QuestState::IN_PROGRESS;
    Owner().Save();
}

void MapController::CompleteQuest(const std::string& questId) {
    QuestProgress* quest = state_.QuestsProgress.Find(questId);
    // Set hands back the stored record, so the state below is written into the dictionary and not
    // into a temporary.
    if (!quest) quest = &state_.QuestsProgress.Set(questId, QuestProgress(questId));
    quest->State = QuestState::COMPLETED;
    // Looks at the zones of the current map, even when the quest belongs to another one.
    UpdateZones();
    Owner().Save();
}

void MapController::GoToMap(LoadingMode loadingMode) { GoToMap(CurrentMapId(), loadingMode); }

void MapController::GoToMap(const std::string& mapId, LoadingMode loadingMode) {
    if (!IsValidMapId(mapId)) {
        Log::TraceError(LogTag::Map, "MapController. GoToMap. Can't find map with id = '" + mapId + "'");
        return;
    }
    // Copied first: changing the current map changes what CurrentMapId names.
    const std::string target = mapId;
    // Done before the scene is requested, so the new map is already current when loading starts.
    // Going to the current map skips this step but still loads the scene.
    if (target != CurrentMapId()) ProgressController::Instance()->OnMapChanged(target);
    if (auto* scenes = ScenesController::Instance())
        scenes->GoToScene(target, ScenesController::LoadingTypes::Common, true, loadingMode);
}

}  // namespace Velmoran::State
