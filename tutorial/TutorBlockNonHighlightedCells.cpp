/*
 * Drives one touch blocker from the current step's highlighted cells. The board's position is read
 * once, as the step starts, and the holes are computed from it.
 */
#include "tutorial/TutorBlockNonHighlightedCells.h"

#include "state/tutorial/TutorialController.h"
#include "tutorial/LevelBoardPlace.h"

namespace Velmoran::Game::Tutorial {

void TutorBlockNonHighlightedCells::Configure(TutorRaycastsBlocker& blocker) {
    raycastsBlocker_ = &blocker;
    blocker.SetEnabled(false);
}

void TutorBlockNonHighlightedCells::OnStepStart() {
    const auto* tutorials = State::TutorialController::Instance();
    const State::TutorialStepInfo* step = tutorials ? tutorials->CurTutorialStepInfo() : nullptr;
    TutorRaycastsBlocker* blocker = raycastsBlocker_.Get();
    const std::optional<LevelBoardPlace> place = LevelBoardPlace::Find(Level());
    // Everything is checked before the blocker is switched on, so a step without highlighted cells
    // cannot leave it on with no hole.
    if (!step || step->HighlightCells.empty() || !blocker || !place) return;
    blocker->SetEnabled(true);
    // Completion only disables the blocker, so the previous step's holes are still in it.
    blocker->ClearRectHoles();
    for (const State::Common::PositionInfo& cell : step->HighlightCells) blocker->AddRectHole(place->CellRect(cell));
}

void TutorBlockNonHighlightedCells::OnStepComplete() {
    if (TutorRaycastsBlocker* blocker = raycastsBlocker_.Get()) blocker->SetEnabled(false);
}

}  // namespace Velmoran::Game::Tutorial
