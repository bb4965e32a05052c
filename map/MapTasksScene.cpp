#include "map/MapTasksScene.h"

#include <string>
#include <vector>

#include "map/CameraFocusController.h"
#include "map/CustomizationLook.h"
#include "map/ManagedClickHandler.h"
#include "map/MapButton.h"
#include "map/MapPetScene.h"
#include "map/MapWorldSprites.h"
#include "map/QuestCustomization.h"
#include "map/QuestHolder.h"
#include "map/TaskHolder.h"
#include "map/TaskSteps.h"
#include "map/TasksButton.h"
#include "map/ZoneHolder.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/tween/SpriteTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "windows/ShopWindowTemplates.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::Map {

namespace {

using Engine::GameObject;
using Engine::Vec2;

// Placeholder pictures: a task object is a dim ruin until its task is done;
// a zone's ground is dull while dead and green once alive, and its fog mask
// keeps fog over it while locked.
constexpr Engine::Color kUndone{0.35f, 0.35f, 0.38f, 0.55f};
constexpr Engine::Color kDone{1, 1, 1, 1};
constexpr Engine::Color kQuestOutline{1, 1, 1, 0.3f};
constexpr Engine::Color kLockedGround{0.42f, 0.44f, 0.48f, 1};
constexpr Engine::Color kDead{0.62f, 0.56f, 0.46f, 1};
constexpr Engine::Color kAlive{0.50f, 0.82f, 0.42f, 1};
constexpr Vec2 kTaskObjectSize{3.6f, 2.6f};
constexpr Vec2 kQuestSize{3.0f, 3.0f};
constexpr float kFogSeconds = 1.0f;
// The fog reaches a little past its zone's sides and over its edges.
constexpr Vec2 kFogMaskMargin{6, 6};
constexpr float kFocusDepth = -10;
constexpr float kFollowSeconds = 1.5f;
constexpr float kFollowedLeftOf = -4;
// A locked zone's task objects stay as built.
const std::vector<State::ZoneState> kShownInZones{State::ZoneState::IN_PROGRESS, State::ZoneState::READY_TO_ACTIVATE,
                                                   State::ZoneState::COMPLETED};

struct PetPlace {
    std::string taskId;  // the task that frees the pet
    std::string petId;
    Vec2 at;
};

struct ZoneTable {
    std::string zoneId;
    Vec2 at;
    std::string reviveTask;  // the task whose completion revives the zone
    std::vector<std::pair<std::string, Vec2>> tasks;  // the other paid tasks, by their place in the zone
    std::vector<std::pair<std::string, Vec2>> quests;
    std::vector<PetPlace> pets;
    std::vector<Vec2> road;  // the zone's level dots, first to last
};

// The shipped map's zones, bottom to top in the map's order: each about a
// screen high, so the map is several screens tall.
const std::vector<ZoneTable>& ZoneTables() {
    static const std::vector<ZoneTable> tables{
        {"zone_01",
         {0, 4},
         "unlock_zone_01",
         {{"unlock_characters_zone_01", {-5, 7}}, {"fix_house_zone_01", {-4.5f, 13}}, {"destroy_wall_zone_01", {0, 17}}},
         {{"dragons_wall_zone_01", {5.5f, -3}}},
         {{"unlock_pet_owl", "owl", {5, 11}}},
         {{-2.5f, -16}, {2.5f, -12}, {-2, -7.5f}, {2.5f, -3}, {-1, 1.5f}}},
        {"zone_02",
         {0, 46},
         "unlock_zone_02",
         {{"fix_bakery_zone_02", {-4.5f, 6}}, {"light_lanterns_zone_02", {4.5f, 10}}},
         {{"bakery_zone_02", {-5, 13}}},
         {},
         {{-2.5f, -15}, {2.5f, -11}, {-2, -6.5f}, {2.5f, -2}, {0, 2.5f}}},
    };
    return tables;
}

std::string TaskSprite(const std::string& taskId) { return "map/tasks/" + taskId; }

// The tasks whose finished objects the player dresses, with their number of looks.
const std::vector<std::pair<std::string, int>> kCustomizable{{"fix_house_zone_01", 3}, {"fix_bakery_zone_02", 2}};

std::string LookSprite(const std::string& taskId, int look) {
    return "map/variants/" + taskId + "_" + std::to_string(look);
}

int LooksOf(const std::string& taskId) {
    for (const auto& [id, looks] : kCustomizable)
        if (id == taskId) return looks;
    return 0;
}

// A hold on the finished object opens the choice of its look.
QuestCustomization& AddCustomization(GameObject& object, const std::string& taskId, int looks,
                                     std::vector<std::string>& icons) {
    auto& anim = *object.GetComponent<Engine::Animator>();
    object.AddComponent<Engine::BoxCollider2D>().SetSize(kTaskObjectSize);
    auto& look = object.AddComponent<CustomizationLook>();
    look.animator = &anim;
    look.picture = object.GetComponent<Engine::SpriteRenderer>();
    look.variantKey = taskId + "_variant";
    look.previewKey = taskId + "_preview";
    look.plainSprite = TaskSprite(taskId);
    for (int i = 0; i < looks; ++i) {
        look.lookSprites.push_back(LookSprite(taskId, i));
        icons.push_back(LookSprite(taskId, i));
    }
    auto& quest = object.AddComponent<QuestCustomization>();
    quest.animator = &anim;
    quest._clickPrioritySortingLayerName = MapLayers::Tasks;
    return quest;
}

// The animator's stage shows as the picture's colour.
TaskHolder& AddTaskObject(GameObject& zone, const std::string& taskId, Vec2 at) {
    auto& picture = WorldSprite(zone, taskId, TaskSprite(taskId), kTaskObjectSize, at, MapLayers::Tasks);
    picture.SetColor(kUndone);
    auto& object = picture.Object();
    auto& anim = object.AddComponent<Engine::Animator>();
    anim.SetClipSet("Map/TaskObject");
    Engine::Ref<Engine::SpriteRenderer> look(&picture);
    anim.AddStateEnterListener([look](Engine::Animator&, const std::string& state) {
        auto* sprite = look.Get();
        if (!sprite) return;
        const bool done = state == "start_done" || state == "quest_do";
        sprite->SetColor(done ? kDone : kUndone);
    });
    return object.AddComponent<TaskHolder>();
}

// The shape of a locked zone's fog, a little larger than the zone, drawn
// only into the fog's mask: fog shows where it is.
Engine::SpriteRenderer& AddFogMask(GameObject& zone) {
    auto& mask = WorldSprite(zone, "FogMask", "map/world/zone_fog_mask", kZoneSize + kFogMaskMargin, {}, MapLayers::Fog);
    mask.Object().SetLayer(kFogMaskLayer);
    return mask;
}

// The zone's ground with its fog mask; the animator's state shows as their
// colours: the mask full while fogged, fading out as the fog clears.
ZoneHolder& AddZoneGround(GameObject& zone) {
    auto& ground = WorldSprite(zone, "Zone", "map/world/zone_ground", kZoneSize, {}, MapLayers::Zones);
    ground.SetColor(kLockedGround);
    auto& object = ground.Object();
    auto& anim = object.AddComponent<Engine::Animator>();
    anim.SetClipSet("Map/Zone");
    Engine::Ref<Engine::SpriteRenderer> look(&ground);
    Engine::Ref<Engine::SpriteRenderer> fog(&AddFogMask(zone));
    anim.AddStateEnterListener([look, fog](Engine::Animator&, const std::string& state) {
        auto* sprite = look.Get();
        auto* mask = fog.Get();
        if (!sprite || !mask) return;
        const bool fogged = state == "start_fog";
        if (fogged) sprite->SetColor(kLockedGround);
        else if (state == "start_dead" || state == "fog_out") sprite->SetColor(kDead);
        else if (state == "start_alive" || state == "activate") Engine::Tweens::ColorTo(*sprite, kAlive, kFogSeconds);
        if (fogged) mask->SetAlpha(1);
        else if (state == "fog_out") Engine::Tweens::Fade(*mask, 0, kFogSeconds);
        else if (state == "start_dead") mask->SetAlpha(0);
    });
    auto& holder = object.AddComponent<ZoneHolder>();
    holder.patchSprites.emplace_back(&ground);
    return holder;
}

// A quest object: a faint outline until it comes into view and again once
// its task is done, whole while it waits for its task. A tap on it opens the
// tasks, where its task is paid.
QuestHolder& AddQuest(GameObject& zone, const std::string& questId, Vec2 at, UI::TasksButton& tasksButton) {
    auto& picture = WorldSprite(zone, questId, "map/world/quest/" + questId, kQuestSize, at, MapLayers::Quests);
    picture.SetColor(kQuestOutline);
    auto& object = picture.Object();
    object.AddComponent<Engine::BoxCollider2D>().SetSize(kQuestSize);
    auto& anim = object.AddComponent<Engine::Animator>();
    anim.SetClipSet("Map/Quest");
    Engine::Ref<Engine::SpriteRenderer> look(&picture);
    anim.AddStateEnterListener([look](Engine::Animator&, const std::string& state) {
        auto* sprite = look.Get();
        if (!sprite) return;
        if (state == "start_undone") sprite->SetColor(kDone);
        else if (state == "break") Engine::Tweens::ColorTo(*sprite, kDone, QuestHolder::BREAK_SECONDS);
        else if (state == "quest_do") Engine::Tweens::ColorTo(*sprite, kQuestOutline, kFogSeconds);
        else if (state == "start_done") sprite->SetColor(kQuestOutline);
    });
    auto& click = object.AddComponent<ManagedClickHandler>();
    click._clickPrioritySortingLayerName = MapLayers::Quests;
    Engine::Ref<UI::TasksButton> button(&tasksButton);
    Engine::Ref<GameObject> self(&object);
    click.AddClickListener([button, self] {
        if (auto* o = self.Get()) Engine::Tweens::PunchScale(*o, {0.15f, 0.15f, 0}, 0.3f);
        if (auto* b = button.Get()) b->OnButtonClick();
    });
    auto& quest = object.AddComponent<QuestHolder>();
    quest.anim = &anim;
    return quest;
}

struct ZoneViews {
    TaskSteps& steps;
    ZoneHolder& zone;
};

// The camera looks at the object's height; the map is hardly wider than the
// screen. Followed only from the left, where the follow's offset to the
// right keeps the map in view.
TaskSettings ObjectTask(const ZoneTable& table, const std::string& taskId, Engine::Component& handler, Vec2 at) {
    const Engine::Vec3 focus{table.at.x, table.at.y + at.y, kFocusDepth};
    const float follow = table.at.x + at.x <= kFollowedLeftOf ? kFollowSeconds : 0;
    return {taskId, &handler, focus, follow};
}

ZoneViews AddZone(GameObject& world, GameObject& signs, const ZoneTable& table, QuestsManager& quests,
                  PetsManager& pets, QuestCustomizationManager& looks, UI::TasksButton& tasksButton,
                  std::vector<std::string>& icons, std::vector<std::string>& lookIcons) {
    auto& zone = *GameObject::Create("Zone_" + table.zoneId, &world);
    zone.SetLocalPosition({table.at.x, table.at.y, 0});
    ZoneHolder& ground = AddZoneGround(zone);
    AddLevelRoad(zone, table.road);
    const Engine::Vec3 zoneFocus{table.at.x, table.at.y, kFocusDepth};
    std::vector<TasksOnZone> groups{{{{table.reviveTask, &ground, zoneFocus}}}};
    icons.push_back(TaskSprite(table.reviveTask));
    for (const auto& [taskId, at] : table.tasks) {
        TaskHolder& holder = AddTaskObject(zone, taskId, at);
        if (const int count = LooksOf(taskId); count > 0)
            looks.allQuests.push_back({taskId, &AddCustomization(holder.Object(), taskId, count, lookIcons)});
        groups.push_back({{ObjectTask(table, taskId, holder, at)}});
        icons.push_back(TaskSprite(taskId));
    }
    for (const PetPlace& place : table.pets) {
        PetHolder& pet = AddPet(zone, signs, place.petId, place.at);
        pets.petHolders.emplace_back(&pet);
        groups.push_back({{ObjectTask(table, place.taskId, pet, place.at)}});
        icons.push_back(TaskSprite(place.taskId));
    }
    for (const auto& [questId, at] : table.quests)
        quests.questHolders.emplace_back(&AddQuest(zone, questId, at, tasksButton));
    // Added with its table filled: it reads the table when created.
    return {zone.AddComponent<TaskSteps>(table.zoneId, std::move(groups), kShownInZones), ground};
}

UI::TasksButton& AddTasksButton(GameObject& canvas, MapElementsActivator& activator) {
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
    return button;
}

}  // namespace

MapTasks AddMapTasks(GameObject& root, GameObject& world, ScrollableCamera& camera, GameObject& canvas,
                     MapElementsActivator& activator, GameObject& starsPanel) {
    auto& zones = root.AddComponent<ZonesManager>();
    auto& quests = root.AddComponent<QuestsManager>();
    auto& manager = root.AddComponent<TaskManager>();
    auto& pets = root.AddComponent<PetsManager>();
    auto& looks = root.AddComponent<QuestCustomizationManager>();
    manager.starsPanel = &starsPanel;
    UI::TasksButton& tasksButton = AddTasksButton(canvas, activator);
    manager.flyingGold = &Game::UI::FlyingCoin(tasksButton.Object());
    // The pets' lines follow their bubbles in the world, so they stay when a
    // story dialogue hides the map's buttons (an empty bubble otherwise).
    auto& signs = *GameObject::Create("MapSigns");
    Game::UI::Stretch(signs);
    signs.AddComponent<Engine::Canvas>();
    std::vector<std::string> icons, lookIcons;
    for (const ZoneTable& table : ZoneTables()) {
        const ZoneViews views = AddZone(world, signs, table, quests, pets, looks, tasksButton, icons, lookIcons);
        views.steps.camera = &camera;
        manager.steps.emplace_back(&views.steps);
        zones.zoneHolders.emplace_back(&views.zone);
    }
    manager.taskIcons = MapIconsCatalog(std::move(icons));
    looks.customizationIcons = MapIconsCatalog(std::move(lookIcons));
    // The story dialogue that opens a zone looks at it as it starts.
    auto& focus = root.AddComponent<CameraFocusController>();
    focus.camera = &camera;
    for (const ZoneTable& table : ZoneTables())
        focus.focusSettings.push_back({"unlock_" + table.zoneId, {table.at.x, table.at.y, kFocusDepth}, 0,
                                       CameraFocusController::PointConditions::Before});
    return {zones, quests, manager, pets, looks};
}

}  // namespace Velmoran::Game::Map
