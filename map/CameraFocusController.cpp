/*
 * Turns dialogue events into camera moves. A start looks up the Before settings and a shown
 * dialogue the After ones, both through Focus, for as long as the two subscriptions are held.
 */
#include "map/CameraFocusController.h"

#include "events/EventManager.h"
#include "map/ScrollableCamera.h"

namespace Velmoran::Game::Map {

using Quenzal::Events::EventManager;

void CameraFocusController::OnBegin() {
    dialogueStart_ =
        EventManager::Subscribe<Tovask::Events::OnDialogueStart>(this, &CameraFocusController::OnDialogueStart);
    dialogueShown_ =
        EventManager::Subscribe<Tovask::Events::OnDialogueShown>(this, &CameraFocusController::OnDialogueShown);
}

void CameraFocusController::OnRemoved() {
    dialogueStart_.Reset();
    dialogueShown_.Reset();
}

void CameraFocusController::OnDialogueStart(const Tovask::Events::OnDialogueStart& e) {
    Focus(e.id, PointConditions::Before);
}

void CameraFocusController::OnDialogueShown(const Tovask::Events::OnDialogueShown& e) {
    Focus(e.id, PointConditions::After);
}

void CameraFocusController::Focus(const std::string& dialogueId, PointConditions when) const {
    ScrollableCamera* mapCamera = camera.Get();
    // Without a camera the event is dropped, not kept for later.
    if (!mapCamera) return;
    // The loop does not stop at a match: a dialogue with two Before settings calls FocusOn twice,
    // in list order, each with its own delay.
    for (const FocusSettings& setting : focusSettings)
        if (setting.DialogueId == dialogueId && setting.Condition == when)
            mapCamera->FocusOn(setting.Position, false, setting.Delay);
}

}  // namespace Velmoran::Game::Map
