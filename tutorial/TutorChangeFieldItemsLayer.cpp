/*
 * Raises what stands in the highlighted cells and remembers it in two ways. Items are kept by
 * handle, and their pictures revert their own sorting; the renderers of backgrounds and portals go
 * through the layer record, which holds their former layers. Completion empties both, ready for
 * the next step.
 */
#include "tutorial/TutorChangeFieldItemsLayer.h"

#include <algorithm>

#include "match/view/LevelBoardView.h"
#include "state/tutorial/TutorialController.h"

namespace Velmoran::Game::Tutorial {

namespace {

// The drawn board of the level; null headless or without a level.
Match::LevelBoardView* DrawnBoard(Match::LevelStarter* level) {
    // A view of another kind also gives null, which callers treat as nothing to lift.
    return level ? dynamic_cast<Match::LevelBoardView*>(level->View()) : nullptr;
}

}  // namespace

void TutorChangeFieldItemsLayer::OnStepStart() {
    const auto* tutorials = State::TutorialController::Instance();
    const State::TutorialStepInfo* step = tutorials ? tutorials->CurTutorialStepInfo() : nullptr;
    Match::LevelStarter* level = Level();
    Match::LevelBoardView* view = DrawnBoard(level);
    // The level is dereferenced last: a non-null view proves that there is a level.
    if (!step || step->HighlightCells.empty() || !view || !level->GetBoard()) return;
    const Match::Board& board = *level->GetBoard();
    const int layerId = Engine::SortingLayers::IdOf(sortingLayer_);
    for (const State::Common::PositionInfo& cell : step->HighlightCells) {
        // A highlighted position without a way cell lifts nothing, not even a portal.
        if (!board.GetField().HasWayCell(cell)) continue;
        const Match::ItemHandle item = board.ItemHandleAt(cell);
        Match::ItemView* picture = item ? view->ItemPicture(item) : nullptr;
        // The same item can turn up again, for instance when a cell is listed twice; this check
        // applies the raise of 100 to it once.
        if (picture && std::find(targetItems_.begin(), targetItems_.end(), item) == targetItems_.end()) {
            targetItems_.push_back(item);
            picture->AddRenderersSortingOrder(ItemOrderRaise);
            picture->SetRenderersSortingLayer(sortingLayer_);
        }
        Match::FieldCellsBuilder::Tile tile;
        if (view->CellTiles().TryGetCellBkgr(cell, tile)) LiftCellObject(tile.object.Get(), layerId);
        LiftCellObject(view->Portals().TryGetInPortal(cell), layerId);
        LiftCellObject(view->Portals().TryGetOutPortal(cell), layerId);
    }
}

void TutorChangeFieldItemsLayer::OnStepComplete() {
    // Pictures are looked up again by handle, so an item that no longer has one is skipped.
    if (Match::LevelBoardView* view = DrawnBoard(Level()))
        for (Match::ItemHandle item : targetItems_)
            if (Match::ItemView* picture = view->ItemPicture(item)) picture->RevertRenderersSorting();
    targetItems_.clear();
    cellRenderersLayersIds_.Restore();
}

void TutorChangeFieldItemsLayer::LiftCellObject(Engine::GameObject* object, int layerId) {
    if (!object) return;
    // Renderers that are off now are not recorded, so they keep their own layer even if enabled
    // later in the step.
    for (Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>(false))
        if (renderer->IsActiveAndEnabled()) cellRenderersLayersIds_.Move(*renderer, layerId);
}

}  // namespace Velmoran::Game::Tutorial
