/*
 * Turns gestures on cells into selection changes, feedback and calls to the level's moves. Two
 * selections live side by side: selectedCell_, set by a plain tap and read by the detector to make
 * a swap out of two taps, and selectedItem_, the item wearing the selected look. A swipe drops
 * both, then tries a powerup swap, an ordinary swap and at last the miss animation.
 */
#include "match/flow/input/BoardTouches.h"

#include "match/flow/input/TouchesDetector.h"
#include "match/model/DirectionExtensions.h"
#include "match/model/MatchForces.h"

namespace Velmoran::Game::Match {

BoardTouches::BoardTouches(Board& board, ILevelMoves& moves, ITouchFeedback& feedback)
    : board_(&board), moves_(&moves), feedback_(&feedback) {}

BoardTouches::~BoardTouches() {
    // The subscribed handlers capture `this`, so a detector that outlives this object must drop
    // them here.
    if (TouchesDetector* detector = detector_.Get()) detector->Unbind();
}

void BoardTouches::Listen(TouchesDetector& detector, const ITutorialStep& tutorial) {
    detector.Bind(*this, tutorial);
    detector.StartTouch.Subscribe([this](PositionInfo pos) { StartTouch(pos); });
    detector.Swipe.Subscribe([this](PositionInfo pos, Direction dir) { Swipe(pos, dir); });
    detector.Tap.Subscribe([this](PositionInfo pos) { Tap(pos); });
    detector.DoubleTap.Subscribe([this](PositionInfo pos) { DoubleTap(pos); });
    detector_ = &detector;
}

std::optional<State::Common::PositionInfo> BoardTouches::SelectedPos() const {
    if (selectedCell_ < 0) return std::nullopt;
    return board_->GetField().Cell(selectedCell_).Pos;
}

void BoardTouches::StartTouch(PositionInfo pos) {
    const int cell = board_->GetField().CellIndexAt(pos);
    if (Busy() || cell < 0) return;
    if (!board_->CanInsertAtCell(cell)) {
        feedback_->PlayMissTap(pos);
        return;
    }
    // The frame moves on the press, but selectedCell_ waits for the tap. With cell 5 selected, a
    // press on its neighbour 6 frames 6 while 5 stays selected, which lets the detector read the
    // tap as a swap from 5 to 6.
    ShowSelectionFrame(cell);
    SelectItem(board_->GetField().Cell(cell).CurrentItem);
}

void BoardTouches::Tap(PositionInfo pos) {
    const int cell = board_->GetField().CellIndexAt(pos);
    if (cell < 0) return;
    // Busy() is not asked here, since an armed booster makes it true and this tap is the one the
    // booster waits for. The detector holds back taps while input is locked.
    if (moves_->HasArmedBooster()) {
        DeselectItem();
        moves_->ApplyArmedBooster(cell);
        return;
    }
    if (!board_->CanInsertAtCell(cell) || cell == selectedCell_) return;
    feedback_->ShowTapFx(pos);
    selectedCell_ = cell;
    ShowSelectionFrame(cell);
}

void BoardTouches::Swipe(PositionInfo from, Direction dir) {
    if (Busy()) return;
    // Done before the cells are checked, so a swipe that fails or leaves the board also ends the
    // selection.
    DeselectItem();
    ClearSelection();
    const Field& field = board_->GetField();
    const int fromCell = field.CellIndexAt(from);
    if (fromCell < 0) return;
    const int toCell = field.CellIndexAt(from + DirectionExtensions::GetOffset(dir));
    if (toCell >= 0) {
        // Asked both ways, because the powerup may sit in either cell. It comes before the
        // ordinary swap, so a pair that passes both checks activates the powerup.
        if (board_->CanActivatePowerupBySwap(fromCell, toCell) || board_->CanActivatePowerupBySwap(toCell, fromCell)) {
            feedback_->ShowSwapFx(from, dir);
            moves_->ActivatePowerupBySwap(fromCell, toCell);
            return;
        }
        if (board_->CanInsertAtCell(fromCell) && board_->CanInsertAtCell(toCell) &&
            board_->Finder().CanSwap(from, field.Cell(toCell).Pos)) {
            feedback_->ShowSwapFx(from, dir);
            SelectItem(field.Cell(fromCell).CurrentItem);
            moves_->HandleSwap(fromCell, toCell);
            return;
        }
    }
    PlayMissSwap(from, dir);
}

void BoardTouches::DoubleTap(PositionInfo pos) {
    const int cell = board_->GetField().CellIndexAt(pos);
    if (Busy() || cell < 0 || !board_->ContainsNonBlockedPowerup(cell)) return;
    moves_->ActivatePowerupByTap(cell);
}

void BoardTouches::ClearSelection() {
    selectedCell_ = -1;
    feedback_->HideSelectionFrame();
}

void BoardTouches::SelectItem(ItemHandle item) {
    // The old look goes first, even if the new item cannot take one, so at most one item wears it.
    DeselectItem();
    const FieldItem* selected = board_->Item(item);
    if (selected == nullptr || !selected->IsColourItem) return;
    selectedItem_ = item;
    feedback_->ShowSelectedLook(item);
}

void BoardTouches::DeselectItem() {
    // The item may be gone by now; the handle is cleared either way.
    if (board_->Item(selectedItem_) != nullptr) feedback_->ShowPlainLook(selectedItem_);
    selectedItem_ = {};
}

void BoardTouches::ShowSelectionFrame(int cell) { feedback_->ShowSelectionFrame(board_->GetField().Cell(cell).Pos); }

bool BoardTouches::IsMatchableColourItem(int cell) const {
    const FieldItem* item = cell >= 0 ? board_->ItemInCell(cell) : nullptr;
    return item != nullptr && item->CanMatch();
}

// A swipe that cannot swap: two colour items trade places and come back;
// anything else bounces in the swipe's direction.
void BoardTouches::PlayMissSwap(PositionInfo pos, Direction dir) {
    const Field& field = board_->GetField();
    const int cell = field.CellIndexAt(pos);
    if (cell < 0 || !board_->CanInsertAtCell(cell)) return;
    const Offset offset = DirectionExtensions::GetOffset(dir);
    const ItemHandle item = field.Cell(cell).CurrentItem;
    if (IsMatchableColourItem(cell)) {
        const PositionInfo otherPos = pos + offset;
        const int other = field.CellIndexAt(otherPos);
        if (other >= 0 && board_->CanInsertAtCell(other) && IsMatchableColourItem(other)) {
            const ItemMotion::MissSwapTimeline timeline = ItemMotion::MissSwap(board_->GetTimings());
            feedback_->ShowSwapFx(pos, dir);
            // The lock comes from the same timeline as the animation, so a change of timings moves
            // both together.
            moves_->LockInput(timeline.InputLock);
            feedback_->PlayMissSwap(item, pos, field.Cell(other).CurrentItem, otherPos, timeline);
            return;
        }
        // Without a matchable neighbour that can move, the item shows its no-match look and goes
        // on to the push below. Other items get just the push, and that only where PushesItemAt
        // agrees.
        feedback_->PlayNoMatch(item);
    }
    if (MatchForces::PushesItemAt(*board_, pos)) {
        const Engine::Vec2 push{static_cast<float>(offset.x) * MatchForces::MissSwapForce,
                                static_cast<float>(offset.y) * MatchForces::MissSwapForce};
        feedback_->PushItem(item, push, 0.0f);
    }
}

}  // namespace Velmoran::Game::Match
