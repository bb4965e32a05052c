/*
 * Covers the board with mask pieces for the length of a step, leaving out the cells to highlight.
 * The start takes those cells from the step's info or from the whole field and has MaskHelpers
 * create the pieces, whose references are kept in `allMasks_`. Completion destroys the pieces that
 * still exist and empties the list.
 */
#include "tutorial/TutorMaskNonHighlightedCells.h"

#include "state/tutorial/TutorialController.h"
#include "tutorial/LevelBoardPlace.h"
#include "tutorial/MaskHelpers.h"

namespace Velmoran::Game::Tutorial {

using State::Common::PositionInfo;

void TutorMaskNonHighlightedCells::Configure(Engine::GameObject& maskParent, Engine::GameObject& maskTemplate,
                                             bool highlightAllCells) {
    maskParent_ = &maskParent;
    maskTemplate_ = &maskTemplate;
    highlightAllCells_ = highlightAllCells;
}

void TutorMaskNonHighlightedCells::OnStepStart() {
    const auto* tutorials = State::TutorialController::Instance();
    const State::TutorialStepInfo* step = tutorials ? tutorials->CurTutorialStepInfo() : nullptr;
    const std::optional<LevelBoardPlace> place = LevelBoardPlace::Find(Level());
    Engine::GameObject* parent = maskParent_.Get();
    const Engine::GameObject* pieceTemplate = maskTemplate_.Get();
    // Any missing input leaves the board uncovered; the step's info is required even with
    // `highlightAllCells_` set, although its cells are not used then.
    if (!step || !place || !parent || !pieceTemplate) return;
    const std::vector<PositionInfo> exclude =
        highlightAllCells_ ? std::vector<PositionInfo>(place->field->CurCellsPositions().begin(),
                                                       place->field->CurCellsPositions().end())
                           : step->HighlightCells;
    if (exclude.empty()) return;
    allMasks_ = MaskHelpers::CreateMask(*place, *parent, *pieceTemplate, exclude);
}

void TutorMaskNonHighlightedCells::OnStepComplete() {
    // A piece may already be gone by now, so each reference is checked before Destroy.
    for (const auto& mask : allMasks_)
        if (Engine::GameObject* object = mask.Get()) Engine::Destroy(*object);
    allMasks_.clear();
}

}  // namespace Velmoran::Game::Tutorial
