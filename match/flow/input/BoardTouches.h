#pragma once
#include <optional>

#include "match/flow/ILevelMoves.h"
#include "match/flow/input/ITouchFeedback.h"
#include "match/model/Board.h"
#include "platform/Ref.h"
#include "common/PositionInfo.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match {

class ITutorialStep;
class TouchesDetector;

// The board's side of touch input: the selection, and what each gesture
// does. A valid swap, a powerup swap and a powerup double tap start the
// level's moves; an armed booster takes the next tap; a swipe that cannot
// swap plays the miss swap. Tests and the simulator call the gesture
// handlers directly; in the level they hear the board's TouchesDetector.
class BoardTouches {
public:
    using PositionInfo = State::Common::PositionInfo;

    // The board, the moves and the feedback outlive this object.
    BoardTouches(Board& board, ILevelMoves& moves, ITouchFeedback& feedback);
    ~BoardTouches();
    BoardTouches(const BoardTouches&) = delete;
    BoardTouches& operator=(const BoardTouches&) = delete;

    // Hears the detector's gestures until this object goes.
    void Listen(TouchesDetector& detector, const ITutorialStep& tutorial);

    const Board& GetBoard() const { return *board_; }
    const ILevelMoves& Moves() const { return *moves_; }
    // The cell chosen by the last plain tap; -1 for none.
    int SelectedCell() const { return selectedCell_; }
    std::optional<PositionInfo> SelectedPos() const;
    // The colour item showing its selected look, or none.
    ItemHandle SelectedItem() const { return selectedItem_; }

    // Gestures.
    void StartTouch(PositionInfo pos);
    void Tap(PositionInfo pos);
    void Swipe(PositionInfo from, Direction dir);
    void DoubleTap(PositionInfo pos);

    // A move starts: no cell stays selected and the frame goes.
    void ClearSelection();
    // The item, when it is a colour item, takes the selected look from the
    // one that had it.
    void SelectItem(ItemHandle item);
    void DeselectItem();

private:
    bool Busy() const { return moves_->InputLock() || moves_->HasArmedBooster(); }
    void ShowSelectionFrame(int cell);
    void PlayMissSwap(PositionInfo pos, Direction dir);
    bool IsMatchableColourItem(int cell) const;

    Board* board_;
    ILevelMoves* moves_;
    ITouchFeedback* feedback_;
    Engine::Ref<TouchesDetector> detector_;
    int selectedCell_ = -1;
    ItemHandle selectedItem_;
};

}  // namespace Velmoran::Game::Match
