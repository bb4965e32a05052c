/*
 * Builds the objects of the map's introductions in code and wires them to the manager, the buttons
 * and each other. AddMapTutorials puts the manager on the holder's object, fills its references
 * and then hands its steps to the start-up chain. The star chest's lesson stands outside that
 * chain and sits on the chest button itself. The tasks and chest parts are left out when their
 * button is not found.
 */
#include "map/tutorials/MapTutorialsScene.h"

#include <string>

#include "core/utils/EnumHelpers.h"
#include "map/tutorials/MapTutorialsManager.h"
#include "map/tutorials/StarsChestTutorial.h"
#include "map/tutorials/TweenArrow.h"
#include "platform/SceneManager.h"
#include "platform/ui/Image.h"
#include "windows/WindowTemplate.h"

namespace Velmoran::Game::Map {

namespace {

using Engine::GameObject;

// Both button names are looked up as object names, so a renamed button silently loses its
// tutorial.
constexpr const char* kTasksButtonName = "TasksButton";
constexpr const char* kStarsChestButtonName = "StarsChestButton";
constexpr const char* kTasksTutorialId = "map_introduce_tasks";

// Over the thing it points at, bobbing down towards it.
GameObject& AddArrow(GameObject& target) {
    auto& arrow = Game::UI::Picture(target, "TutorArrow", "ui/tutorial_arrow", {110, 110}, {0, 150}).Object();
    arrow.SetLocalRotation(180);
    // The offset is added to the arrow's local position, so the half turn above does not reverse
    // it: the arrow goes from y 150 down to 120 and back.
    arrow.AddComponent<Tutorial::TweenArrow>().plusPosition = {0, -30, 0};
    // Hidden until its tutorial shows it, as StarsChestTutorial does in TryStart.
    arrow.SetActive(false);
    return arrow;
}

void AddBoosterIntroductions(GameObject& root, MapTutorialsManager& manager) {
    // This order is the order of trial in TryShowBusterTutorial, which stops at the first
    // introduction that begins.
    for (State::BoosterName booster :
         {State::BoosterName::STARTUP_BOMB, State::BoosterName::STARTUP_ROCKET, State::BoosterName::STARTUP_LAMP}) {
        // STARTUP_BOMB becomes "startup_bomb", which gives the object "Introduce_startup_bomb" and
        // the tutorial id "intro_startup_bomb". Renaming the enum constant therefore changes the
        // tutorial's id as well.
        const std::string id = Tovask::Helpers::EnumHelpers::ToLower(booster);
        auto& introduction = GameObject::Create("Introduce_" + id, &root)->AddComponent<Tutorial::IntroduceBoostTutorial>();
        introduction._tutorId = "intro_" + id;
        introduction._booster = booster;
        manager._introduceBoosts.emplace_back(&introduction);
    }
}

void AddTasksIntroduction(GameObject& root, GameObject& canvas, MapTutorialsManager& manager) {
    GameObject* button = canvas.FindChild(kTasksButtonName);
    // The manager's reference then stays empty and its tasks step shows nothing, though that step
    // still sets up the daily button.
    if (!button) return;
    auto& introduction = GameObject::Create("IntroduceTasks", &root)->AddComponent<Tutorial::IntroduceTasksTutorial>();
    introduction._tutorId = kTasksTutorialId;
    introduction.taskButtonTransform = button;
    introduction.taskButton = button->GetComponent<Engine::Button>();
    introduction.taskButtonFadeController = button->GetComponent<UI::MapButton>();
    introduction.startParent = &canvas;
    introduction.tutorArrow = &AddArrow(*button);
    manager.introduceTasks = &introduction;
}

// The dimming the chest is drawn over, across the whole canvas.
void AddStarsChestLesson(GameObject& canvas, GameObject& chest, MapElementsActivator* activator) {
    auto& panel = *GameObject::Create("StarsChestTutorialPanel", &canvas);
    Game::UI::Stretch(panel);
    panel.AddComponent<Engine::Image>().SetColor({0, 0, 0, 0.6f});
    panel.SetActive(false);
    // The lesson has to sit on the chest button because it moves its own object onto the panel.
    // The arrow is made a child of the button and so travels with it.
    auto& lesson = chest.AddComponent<Tutorial::StarsChestTutorial>();
    lesson.tutorialPanel = &panel;
    lesson.arrow = &AddArrow(chest);
    lesson.activator = activator;
}

}  // namespace

void AddMapTutorials(MapHolder& holder, GameObject& canvas) {
    GameObject& root = holder.Object();
    auto& manager = root.AddComponent<MapTutorialsManager>();
    AddBoosterIntroductions(root, manager);
    manager._introduceWinStreak =
        &GameObject::Create("IntroduceWinStreak", &root)->AddComponent<Tutorial::IntroduceWinStreakTutorial>();
    manager._introducePiggyBank =
        &GameObject::Create("IntroducePiggyBank", &root)->AddComponent<Tutorial::IntroducePiggyBankTutorial>();
    AddTasksIntroduction(root, canvas, manager);
    // The daily button's Ref is copied into the step here, so the holder must have it set by now.
    manager.SetChainSteps(holder.StartupChain(), holder.dailyQuestMainButton);
    if (GameObject* chest = Engine::FindObjectByName(kStarsChestButtonName)) AddStarsChestLesson(canvas, *chest, holder.mapElementsActivator.Get());
}

}  // namespace Velmoran::Game::Map
