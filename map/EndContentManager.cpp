/*
 * Handles the map once levels or tasks have run out. Init runs two independent checks, levels
 * first and then tasks, and either one brings up the play button. The levels check also starts a
 * dialogue whose end callback presses that button, and a flag shared by all instances keeps it
 * from starting twice. The plate is hidden at the start and by the tasks check.
 */
#include "map/EndContentManager.h"

#include "map/DialogueHolder.h"
#include "map/ScrollableCamera.h"
#include "map/StartLevelButton.h"
#include "state/DefsController.h"
#include "state/progress/ProgressController.h"
#include "state/tasks/TaskController.h"

namespace Velmoran::Game::Map {

namespace {

void ShowPlayButton() {
    if (auto* button = StartLevelButton::Instance()) button->SetActive(true);
}

}  // namespace

void EndContentManager::OnBegin() { ShowPlate(false); }

void EndContentManager::ShowPlate(bool shown) {
    if (auto* plate = soonPlateGo.Get()) plate->SetActive(shown);
}

void EndContentManager::Init() {
    TryShowEndLevels();
    TryShowEndTasks();
}

void EndContentManager::TryShowEndLevels() {
    if (endLevelsDialogueShown_ || !State::ProgressController::Instance()->AllLevelsCompleted()) return;
    ShowPlayButton();
    ShowDialogue();
    endLevelsDialogueShown_ = true;
}

// Once the tasks have run out the play button stays the way on; the plate
// is left hidden (only FocusOnSoonPlate shows it).
void EndContentManager::TryShowEndTasks() {
    // Without this guard an empty task list would still be asked for its last task below.
    if (State::DefsController::Instance()->Defs().TaksInfo.empty()) return;
    const auto* tasks = State::TaskController::Instance();
    if (!tasks->TaskIsCompleted(tasks->LastTaskInfo().Id)) return;
    ShowPlayButton();
    ShowPlate(false);
}

void EndContentManager::ShowDialogue() {
    const auto* dialogue = State::DefsController::Instance()->Defs().Dialogues.Find(kSoonDialogueId);
    auto* holder = dialogueHolder.Get();
    if (!dialogue || !holder) return;
    // The callback captures nothing and looks the button up again when it runs, so it does not
    // depend on this manager still being alive.
    holder->TryStartDialogue(*dialogue, true, [] {
        ShowPlayButton();
        if (auto* button = StartLevelButton::Instance()) button->OnClick();
    });
}

void EndContentManager::FocusOnSoonPlate(bool instant) {
    auto* plate = soonPlateGo.Get();
    if (!plate) return;
    plate->SetActive(true);
    const Engine::Vec3 at = plate->Position();
    // Only x and y follow the plate; the z passed is fixed at -10.
    if (auto* mapCamera = camera.Get()) mapCamera->FocusOn({at.x, at.y, -10}, instant, 0);
}

}  // namespace Velmoran::Game::Map
