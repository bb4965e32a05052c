/*
 * Loads templates ahead of use and keeps them by id, one map per kind. The Select methods turn a
 * level's definition into ids, and the StartPrecache methods pair such ids with a map and a path
 * composer for StartPrecacheTemplates, which starts the loads. A pending request sits in
 * activeOperations_ under its path until its callback moves the result into the map. ClearCache
 * empties both and replaces the token `current_`, by which a late callback learns that its result
 * is no longer wanted.
 */
#include "state/templates/TemplatesController.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/utils/RandUtils.h"
#include "platform/Debug.h"
#include "state/DefsController.h"
#include "state/level/LevelController.h"
#include "state/links/ISceneWindows.h"
#include "state/links/Outlet.h"

namespace Velmoran::State {
namespace {

// The powerup items every level may make, named as their templates are.
const std::vector<std::string>& AllPowerupKinds() {
    static const std::vector<std::string> kinds = {"bomb", "rocket_h", "rocket_v", "bat", "lamp"};
    return kinds;
}

// Field items whose templates are loaded with another's (every one listed
// directly under its key, so one look-up suffices).
const std::map<std::string, std::vector<std::string>>& DependentFieldItems() {
    static const std::map<std::string, std::vector<std::string>> dependents = {
        {"button_lvl3", {"button_lvl2", "button"}},
        {"button_lvl2", {"button"}},
        {"yarn_ball_tied", {"yarn_ball"}},
    };
    return dependents;
}

bool IsBlank(const std::string& id) {
    // An empty id counts as blank, since all_of holds for an empty range. The parameter is an
    // unsigned char because std::isspace is undefined for negative values.
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void AddIfNotBlank(TemplatesController::Ids& ids, const std::string& id) {
    if (!IsBlank(id)) ids.insert(id);
}

// The successors of every id in the set as it was before.
void AddDependents(TemplatesController::Ids& ids) {
    // Gathered aside, because inserting into the set during the walk could disturb the loop or
    // lead it to ids just added. "button_lvl3" alone brings in both "button_lvl2" and "button".
    std::vector<std::string> found;
    for (const std::string& id : ids) {
        const auto it = DependentFieldItems().find(id);
        if (it != DependentFieldItems().end()) found.insert(found.end(), it->second.begin(), it->second.end());
    }
    ids.insert(found.begin(), found.end());
}

// The cell blockers a hit on `anomalyId` spawns, followed until the set
// already holds them (which also ends cycles).
void AddCellAnomalyDependents(const std::string& anomalyId, TemplatesController::Ids& ids) {
    const AnomalyInfo* info = nullptr;
    if (!DefsController::Instance()->TryGetAnomalyInfoById(anomalyId, info) || !info) return;
    std::vector<std::string> spawned = {info->SpawnCellAnomalyId};
    for (const auto& spawn : info->SpawnCellAnomalies) spawned.push_back(spawn.Id);
    // Only an id that is new to the set is followed. If A spawns B and B spawns A, the call for A
    // adds B, the call for B adds A, and the second call for A finds B already there and stops.
    // The id the walk starts from is not added unless something spawns it.
    for (const std::string& id : spawned)
        if (!id.empty() && ids.insert(id).second) AddCellAnomalyDependents(id, ids);
}

bool HasCachedTemplate(const TemplatesController::Templates& templates, const std::string& id) {
    const auto it = templates.find(id);
    // An entry whose template has been destroyed counts as missing, so the next precache loads it
    // again.
    return it != templates.end() && it->second && !it->second->IsDestroyed();
}

}  // namespace

bool TemplatesController::HasActiveOperationWithPath(const std::string& path) const {
    return !path.empty() && activeOperations_.contains(path);
}

void TemplatesController::StartPrecache() {
    const LevelController* level = LevelController::Instance();
    // Without an active level nothing is requested, the match windows included.
    if (!level || !level->IsLevelActive()) return;
    StartPrecacheLevelTemplates(level->GetCurLevelInfo());
    if (auto* windows = Outlet<ISceneWindows>::Get()) windows->PreloadMatchWindows();
}

// The board makes its items and blockers, and the level its tutorial, from
// the definitions: of a level's templates only its goal icons and its
// background are read, so only those are asked for.
void TemplatesController::StartPrecacheLevelTemplates(const LevelInfo& levelInfo) {
    StartPrecacheItemIcons(SelectGoalsItemIconIds(levelInfo));
    StartPrecacheLevelBackgrounds(SelectLevelBackgroundsIds(levelInfo));
}

void TemplatesController::StartPrecacheItemIcons(const Ids& ids) {
    StartPrecacheTemplates(ids, itemIcons_, &GetItemIconPath);
}
void TemplatesController::StartPrecacheFieldItems(const Ids& ids) {
    StartPrecacheTemplates(ids, fieldItems_, &GetFieldItemPath);
}
void TemplatesController::StartPrecacheCellAnomalies(const Ids& ids) {
    StartPrecacheTemplates(ids, cellAnomalies_, &GetCellAnomalyPath);
}
void TemplatesController::StartPrecacheItemAnomalies(const Ids& ids) {
    StartPrecacheTemplates(ids, itemAnomalies_, &GetItemAnomalyPath);
}
void TemplatesController::StartPrecacheLevelTutorials(const Ids& ids) {
    StartPrecacheTemplates(ids, tutorials_, &GetLevelTutorialPath);
}
void TemplatesController::StartPrecacheLevelBackgrounds(const Ids& ids) {
    StartPrecacheTemplates(ids, levelBackgrounds_, &GetLevelBackgroundPath);
}

// `templates` has to be one of this controller's own maps, because the callback keeps a reference
// to it until the load ends. The token check covers the lifetime of the map along with that of the
// controller.
void TemplatesController::StartPrecacheTemplates(const Ids& ids, Templates& templates, PathComposer pathComposer) {
    for (const std::string& id : ids) {
        const std::string path = pathComposer(id);
        // Finished loads are looked up by id and running ones by path. A load that failed is in
        // neither place, so a later call tries it again.
        if (HasCachedTemplate(templates, id) || HasActiveOperationWithPath(path)) continue;
        std::shared_ptr<Engine::ResourceRequest> request = Engine::Resources::LoadTemplateAsync(path);
        if (!request) continue;
        // Entered before the callback is attached: if the callback ran at once, its erase would
        // otherwise come too early and the path would stay marked as pending.
        activeOperations_[path] = request;
        // Both held weakly: the request keeps this callback, and the
        // controller may be gone by the time it runs.
        request->OnCompleted([this, &templates, id, path, weakRequest = std::weak_ptr(request),
                              current = std::weak_ptr<int>(current_)] {
            // A clear came in between: the maps and the pending loads were
            // emptied, and this result belongs to the scene that was left.
            if (current.expired()) return;
            activeOperations_.erase(path);
            const auto done = weakRequest.lock();
            if (Template loaded = done ? done->TemplateResult() : nullptr) {
                templates[id] = std::move(loaded);
                return;
            }
            Engine::Debug::LogError("StartPrecasheTemplates. Failed load GameObject with id = '" + id +
                                    "' from resource at path = '" + path + "'");
        });
    }
}

void TemplatesController::ClearCache() {
    // The new token expires the weak pointers held by callbacks still to come, which works as long
    // as nothing else keeps a shared copy of `current_`. Without it, a load from the scene just
    // left could put its template back into a cleared map.
    current_ = std::make_shared<int>();
    activeOperations_.clear();
    for (Templates* templates :
         {&tutorials_, &levelBackgrounds_, &itemIcons_, &fieldItems_, &cellAnomalies_, &itemAnomalies_})
        templates->clear();
    // Comes last, when the maps and pending requests have given up their own references.
    Engine::Resources::ClearCache();
}

TemplatesController::Ids TemplatesController::SelectGoalsItemIconIds(const LevelInfo& levelInfo) {
    LevelGoalCounts goals;
    DefsController::GetAllLevelGoals(levelInfo, goals);
    Ids ids;
    for (const auto& [id, count] : goals) ids.insert(id);
    return ids;
}

TemplatesController::Ids TemplatesController::SelectAllFieldItemIds(const LevelInfo& levelInfo) {
    // The powerups go in whatever the level lists, since play can create them on any board.
    Ids ids(AllPowerupKinds().begin(), AllPowerupKinds().end());
    for (const auto& item : levelInfo.Settings.FieldItems) ids.insert(item.Id);
    for (const auto& layout : levelInfo.StartItems) {
        for (const auto& item : layout.Field) AddIfNotBlank(ids, item.Id);
        for (const auto& item : layout.Spawn) AddIfNotBlank(ids, item.Id);
    }
    // Runs after all the sources are in, so that dependents of powerups, settings items and layout
    // items are all covered.
    AddDependents(ids);
    return ids;
}

TemplatesController::Ids TemplatesController::SelectAllCellAnomalyIds(const LevelInfo& levelInfo) {
    Ids ids;
    // Field items serve only as starting points here: what they spawn is added, not the items
    // themselves. The level's own cell anomalies below are added together with what they spawn.
    for (const std::string& fieldItem : SelectAllFieldItemIds(levelInfo)) AddCellAnomalyDependents(fieldItem, ids);
    for (const auto& anomaly : levelInfo.Anomalies.CellAnomalies) {
        ids.insert(anomaly.Id);
        AddCellAnomalyDependents(anomaly.Id, ids);
    }
    return ids;
}

TemplatesController::Ids TemplatesController::SelectAllItemAnomalyIds(const LevelInfo& levelInfo) {
    Ids ids;
    for (const auto& anomaly : levelInfo.Settings.ItemAnomalies) ids.insert(anomaly.Id);
    for (const auto& layout : levelInfo.StartItems)
        for (const auto& anomaly : layout.ItemAnomalies) AddIfNotBlank(ids, anomaly.Id);
    return ids;
}

TemplatesController::Ids TemplatesController::SelectLevelTutorialsIds(const LevelInfo& levelInfo) {
    Ids ids;
    // Tutorials are matched by the level's name, and a level may have several, so the whole table
    // is searched.
    for (const auto& [id, tutorial] : DefsController::Instance()->Defs().Tutorials)
        if (tutorial.LevelId == levelInfo.Name) ids.insert(id);
    return ids;
}

TemplatesController::Ids TemplatesController::SelectLevelBackgroundsIds(const LevelInfo& levelInfo) {
    Ids ids;
    // One variant is drawn on each call, so two calls for the same level can give different ids;
    // code that needs the background already requested must not draw again. Without a scene
    // definition the set is empty and no background is loaded.
    if (const LevelSceneInfo* scene = DefsController::Instance()->GetLevelSceneInfoById(levelInfo.LevelSceneId))
        ids.insert(Quenzal::Utils::RandUtils::GetRandomItem(scene->BackgroundVariants));
    return ids;
}

}  // namespace Velmoran::State
