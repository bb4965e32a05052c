/*
 * Turns the calls a touch makes into short texts that tests compare with literals. Each recorder
 * appends to its own list, so the order within a list is kept but not the order between moves and
 * feedback. Cells and items are looked up on the test board at the time of the call, so a text
 * shows where an item stood then.
 */
#include "tests/match/flow/input/TouchRecorders.h"

#include "core/utils/CompositeFormat.h"

namespace Testing {

using Quenzal::Utils::Format;
using Velmoran::Game::Match::ItemHandle;
using Velmoran::State::Common::PositionInfo;

std::string At(PositionInfo pos) { return Format("({0}, {1})", pos.Col, pos.Row); }

std::string RecordingMoves::Cell(int cell) const { return At(test_->board().GetField().Cell(cell).Pos); }

// Only the text is kept: `locked` stays as the test set it, so a recorded lock does not block the
// gestures that follow.
void RecordingMoves::LockInput(float seconds) { calls.push_back(Format("lock {0:F2} s", seconds)); }

void RecordingMoves::HandleSwap(int fromCell, int toCell) {
    calls.push_back("swap " + Cell(fromCell) + " " + Cell(toCell));
}

void RecordingMoves::ActivatePowerupBySwap(int fromCell, int toCell) {
    calls.push_back("powerup swap " + Cell(fromCell) + " " + Cell(toCell));
}

void RecordingMoves::ActivatePowerupByTap(int cell) { calls.push_back("powerup tap " + Cell(cell)); }

void RecordingMoves::ApplyArmedBooster(int cell) {
    calls.push_back("booster " + Cell(cell));
    boosterArmed = false;
}

void RecordingFeedback::ShowSwapFx(PositionInfo pos, Velmoran::Game::Match::Direction dir) {
    calls.push_back(Format("swap fx {0} {1}", At(pos), dir));
}

// `oneCell` and `twoCell` are where the items start, so each item is printed with the other's cell
// as its target: "C(0, 0) to (1, 0) and D(1, 0) to (0, 0)".
void RecordingFeedback::PlayMissSwap(ItemHandle one, PositionInfo oneCell, ItemHandle two, PositionInfo twoCell,
                                     const Velmoran::Game::Match::ItemMotion::MissSwapTimeline& timeline) {
    calls.push_back(Format("miss swap {0} to {1} and {2} to {3}, slides {4:F2} s, back at {5:F2} s, done at {6:F2} s",
                           Item(one), At(twoCell), Item(two), At(oneCell), timeline.Slide, timeline.ReturnAt,
                           timeline.Total));
}

void RecordingFeedback::PushItem(ItemHandle item, Engine::Vec2 force, float delay) {
    calls.push_back(Format("push {0} by ({1}, {2}) after {3} s", Item(item), force.x, force.y, delay));
}

// An unknown handle gives "none". An item that exists but stands on no cell has a negative cell
// index and reads like "A off the board"; otherwise the result is like "A(0, 0)".
std::string RecordingFeedback::Item(ItemHandle item) const {
    Velmoran::Game::Match::Board& board = test_->board();
    const auto* found = board.Item(item);
    if (found == nullptr) return "none";
    const int cell = board.FindWayCellWithItem(item);
    const std::string where = cell >= 0 ? At(board.GetField().Cell(cell).Pos) : " off the board";
    return std::string(1, ItemChar(test_->kinds().Name(found->Id))) + where;
}

}  // namespace Testing
