#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "state/StateController.h"
#include "state/defs/level/LevelInfo.h"

namespace Velmoran::State {

// The templates a level scene builds its objects from (save key "prefabs";
// nothing saved): board items, cell and item blockers, goal icons, the level's
// tutorials and its background, loaded from the resources before the level
// scene is built, asynchronously and each at most once, and kept by id until
// the next scene change clears them. The loading scene precaches the level
// being entered and waits until every load is in.
class TemplatesController : public Quenzal::State::StateController<TemplatesController> {
public:
    using Template = std::shared_ptr<Engine::GameObject>;
    using Templates = std::map<std::string, Template>;
    using Ids = std::set<std::string>;

    using StateController::StateController;

    const Templates& ItemIcons() const { return itemIcons_; }
    const Templates& FieldItems() const { return fieldItems_; }
    const Templates& CellAnomalies() const { return cellAnomalies_; }
    const Templates& ItemAnomalies() const { return itemAnomalies_; }
    const Templates& Tutorials() const { return tutorials_; }
    const Templates& LevelBackgrounds() const { return levelBackgrounds_; }

    bool IsAnyOperationActive() const { return !activeOperations_.empty(); }
    bool HasActiveOperationWithPath(const std::string& path) const;

    // The active level's templates and windows; nothing without a level run.
    void StartPrecache();
    // What the level's scene reads of them: its goal icons and its background.
    void StartPrecacheLevelTemplates(const LevelInfo& levelInfo);
    void StartPrecacheItemIcons(const Ids& ids);
    void StartPrecacheFieldItems(const Ids& ids);
    void StartPrecacheCellAnomalies(const Ids& ids);
    void StartPrecacheItemAnomalies(const Ids& ids);
    void StartPrecacheLevelTutorials(const Ids& ids);
    void StartPrecacheLevelBackgrounds(const Ids& ids);
    // Empties every map and forgets the pending loads, whose results are
    // then dropped when they come in; frees the engine's cached assets.
    void ClearCache();

    static std::string GetItemIconPath(const std::string& id) { return "Prefabs/Level/ItemIcons/" + id; }
    static std::string GetFieldItemPath(const std::string& id) { return "Prefabs/Level/FieldItems/" + id; }
    static std::string GetCellAnomalyPath(const std::string& id) { return "Prefabs/Level/CellAnomalies/" + id; }
    static std::string GetItemAnomalyPath(const std::string& id) { return "Prefabs/Level/ItemAnomalies/" + id; }
    static std::string GetLevelTutorialPath(const std::string& id) { return "Prefabs/Level/Tutorials/" + id; }
    static std::string GetLevelBackgroundPath(const std::string& id) { return "Prefabs/Level/Backgrounds/" + id; }

    // The ids one level needs of each kind.
    static Ids SelectGoalsItemIconIds(const LevelInfo& levelInfo);
    // The five powerups, the spawn list and the start layouts' items, with the
    // items that come along with some of them.
    static Ids SelectAllFieldItemIds(const LevelInfo& levelInfo);
    // The blockers the level places, and those their hits spawn, followed
    // through the blocker definitions.
    static Ids SelectAllCellAnomalyIds(const LevelInfo& levelInfo);
    static Ids SelectAllItemAnomalyIds(const LevelInfo& levelInfo);
    static Ids SelectLevelTutorialsIds(const LevelInfo& levelInfo);
    // One background variant of the level's scene, picked at random.
    static Ids SelectLevelBackgroundsIds(const LevelInfo& levelInfo);

private:
    using PathComposer = std::string (*)(const std::string&);
    void StartPrecacheTemplates(const Ids& ids, Templates& templates, PathComposer pathComposer);

    std::map<std::string, std::shared_ptr<Engine::ResourceRequest>> activeOperations_;
    // Replaced by every clear: a load holds it weakly and drops its result
    // once it is gone.
    std::shared_ptr<int> current_ = std::make_shared<int>();
    Templates tutorials_;
    Templates levelBackgrounds_;
    Templates itemIcons_;
    Templates fieldItems_;
    Templates cellAnomalies_;
    Templates itemAnomalies_;
};

}  // namespace Velmoran::State
