#include "map/MapTasksScene.h"

#include <string>
#include <vector>

#include "map/MapButton.h"
#include "map/TaskHolder.h"
#include "map/TaskSteps.h"
#include "map/TasksButton.h"
#include "map/ZoneHolder.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::Map {

namespace {

using Engine::GameObject;
using Engine::Vec2;

// Placeholder pictures: a task object is a dim ruin until its task is done;
// a zone is fog while locked, dull while dead and green once alive.
constexpr Engine::Color kUndone{0.35f, 0.35f, 0.38f, 0.55f};
constexpr Engine::Color kDone{1, 1, 1, 1};
constexpr Engine::Color kFog{0.20f, 0.22f, 0.28f, 0.65f};
constexpr Engine::Color kDead{0.55f, 0.50f, 0.45f, 1};
constexpr Engine::Color kAlive{0.50f, 0.82f, 0.42f, 1};
constexpr Vec2 kTaskObjectSize{220, 150};
constexpr Vec2 kZoneSize{1000, 420};
// A locked zone's task objects stay as built.
const std::vector<State::ZoneState> kShownInZones{State::ZoneState::IN_PROGRESS, State::ZoneState::READY_TO_ACTIVATE,
                                                   State::ZoneState::COMPLETED};

struct ZoneTable {
    std::string zoneId;
    Vec2 at;
    std::string reviveTask;  // the task whose completion revives the zone
    std::vector<std::pair<std::string, Vec2>> tasks;  // the other paid tasks, by their place in the zone
};

// The shipped map's zones, in the map's order, and what their tasks revive.
const std::vector<ZoneTable>& ZoneTables() {
    static const std::vector<ZoneTable> tables{
        {"zone_01", {0, 260}, "unlock_zone_01",
         {{"unlock_characters_zone_01", {-250, 90}}, {"unlock_pet_owl", {0, 90}}, {"fix_house_zone_01", {250, 90}},
          {"destroy_wall_zone_01", {0, -90}}}},
        {"zone_02", {0, -250}, "unlock_zone_02",
         {{"fix_bakery_zone_02", {-130, 0}}, {"light_lanterns_zone_02", {130, 0}}}},
    };
    return tables;
}

std::string TaskSprite(const std::string& taskId) { return "map/tasks/" + taskId; }

// The animator's stage shows as the picture's colour.
TaskHolder& AddTaskObject(GameObject& zone, const std::string& taskId, Vec2 at) {
    auto& picture = Game::UI::Picture(zone, taskId, TaskSprite(taskId), kTaskObjectSize, at);
    picture.SetColor(kUndone);
    auto& object = picture.Object();
    auto& anim = object.AddComponent<Engine::Animator>();
    anim.SetClipSet("Map/TaskObject");
    Engine::Ref<Engine::Image> image(&picture);
    anim.AddStateEnterListener([image](Engine::Animator&, const std::string& state) {
        auto* look = image.Get();
        if (!look) return;
        const bool done = state == "start_done" || state == "quest_do";
        look->SetColor(done ? kDone : kUndone);
    });
    return object.AddComponent<TaskHolder>();
}

// The zone's picture behind its task objects; the animator's state shows as its colour.
ZoneHolder& AddZonePicture(GameObject& zone) {
    auto& picture = Game::UI::Picture(zone, "Zone", "map/zone_plate", kZoneSize, {});
    picture.SetColor(kFog);
    auto& object = picture.Object();
    auto& anim = object.AddComponent<Engine::Animator>();
    anim.SetClipSet("Map/Zone");
    Engine::Ref<Engine::Image> image(&picture);
    anim.AddStateEnterListener([image](Engine::Animator&, const std::string& state) {
        auto* look = image.Get();
        if (!look) return;
        if (state == "start_fog") look->SetColor(kFog);
        else if (state == "start_dead" || state == "fog_out") look->SetColor(kDead);
        else if (state == "start_alive" || state == "activate") look->SetColor(kAlive);
    });
    return object.AddComponent<ZoneHolder>();
}

TaskSteps& AddZone(GameObject& canvas, const ZoneTable& table, TaskManager& manager, ZonesManager& zones) {
    auto& zone = *GameObject::Create("Tasks_" + table.zoneId, &canvas);
    zone.AddComponent<Engine::RectTransform>().SetAnchoredPosition(table.at);
    ZoneHolder& picture = AddZonePicture(zone);
    zones.zoneHolders.emplace_back(&picture);
    const Engine::Vec3 zoneFocus{table.at.x, table.at.y, -10};
    std::vector<TasksOnZone> groups{{{{table.reviveTask, &picture, zoneFocus}}}};
    manager.taskIcons[table.reviveTask] = TaskSprite(table.reviveTask);
    for (const auto& [taskId, at] : table.tasks) {
        TaskHolder& holder = AddTaskObject(zone, taskId, at);
        const Engine::Vec3 focus{table.at.x + at.x, table.at.y + at.y, -10};
        groups.push_back({{{taskId, &holder, focus}}});
        manager.taskIcons[taskId] = TaskSprite(taskId);
    }
    // Added with its table filled: it reads the table when created.
    return zone.AddComponent<TaskSteps>(table.zoneId, std::move(groups), kShownInZones);
}

void AddTasksButton(GameObject& canvas, MapElementsActivator& activator) {
    auto& object = Game::UI::SpriteButton(canvas, "TasksButton", "ui/button_tasks", {170, 170}, {-400, -700});
    Game::UI::Picture(object, "Star", "ui/star", {110, 110}, {});
    auto& picture = Game::UI::Picture(object, "TaskIcon", "", {80, 80}, {60, 60});
    picture.Object().SetActive(false);
    auto& anim = object.AddComponent<Engine::Animator>();
    auto& button = object.AddComponent<UI::TasksButton>();
    button.buttonAnimator = &anim;
    button.taskIcon = &picture;
    object.AddComponent<UI::MapButton>();
    activator.AddElement(State::MapElementsController::Elements::TASKS_BUTTON, object);
}

}  // namespace

MapTasks AddMapTasks(GameObject& root, GameObject& canvas, MapElementsActivator& activator, GameObject& starsPanel) {
    auto& zones = root.AddComponent<ZonesManager>();
    auto& manager = root.AddComponent<TaskManager>();
    manager.starsPanel = &starsPanel;
    for (const ZoneTable& table : ZoneTables()) manager.steps.emplace_back(&AddZone(canvas, table, manager, zones));
    AddTasksButton(canvas, activator);
    return {zones, manager};
}

}  // namespace Velmoran::Game::Map
