/*
 * Follows one pointer from its press to a tap or a swipe and reports the gesture by the cell first
 * pressed. A press fires StartTouch; then either a drag reaching the swipe threshold or a click
 * short of it ends the touch and fires EndTouch before the gesture. Taps are sorted further into
 * double taps, swaps with the selected cell and plain taps. Swipes and double taps must also pass
 * the tutorial's gate.
 */
#include "match/flow/input/TouchesDetector.h"

#include <cmath>

#include "core/logging/Log.h"
#include "match/flow/input/BoardTouches.h"
#include "match/flow/input/TutorialGate.h"
#include "match/model/DirectionExtensions.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

void TouchesDetector::Bind(const BoardTouches& owner, const ITutorialStep& tutorial) {
    owner_ = &owner;
    tutorial_ = &tutorial;
}

void TouchesDetector::Unbind() {
    // A null owner counts as locked input, so pointer events arriving later stop before they reach
    // owner_ or tutorial_.
    owner_ = nullptr;
    tutorial_ = nullptr;
    curTouchId_.reset();
    StartTouch.Clear();
    EndTouch.Clear();
    Swipe.Clear();
    Tap.Clear();
    DoubleTap.Clear();
}

std::optional<Direction> TouchesDetector::GetDirection(Engine::Vec2 delta) {
    // The delta is in world units, and a length equal to the threshold already counts. Beyond it
    // the longer axis decides and a tie goes to the vertical: (2, -1) is RIGHT, (2, 2) is UP.
    if (delta.Length() < SwipeThreshold) return std::nullopt;
    if (std::abs(delta.x) > std::abs(delta.y)) return delta.x > 0 ? Direction::RIGHT : Direction::LEFT;
    return delta.y > 0 ? Direction::UP : Direction::DOWN;
}

void TouchesDetector::OnPointerDown(const Engine::PointerEventData& data) {
    // A pointer id that goes down again has ended its last touch, whatever we heard of it.
    const bool following = curTouchId_ && !curTouchReleased_ && *curTouchId_ != data.pointerId;
    if (following || InputLocked()) return;
    const auto pos = GetPressPos(data);
    if (!pos) return;
    curTouchId_ = data.pointerId;
    curTouchReleased_ = false;
    StartTouch.Fire(*pos);
}

void TouchesDetector::OnPointerUp(const Engine::PointerEventData& data) {
    // The touch is marked, not ended, so a click that follows still finds its id. If none comes,
    // the mark lets another pointer take over.
    if (curTouchId_ == data.pointerId) curTouchReleased_ = true;
}

void TouchesDetector::OnPointerClick(const Engine::PointerEventData& data) {
    // A click that travelled as far as a swipe is no tap.
    if (!CanHandleTouch(data) || GetDirection(data)) return;
    const auto pos = GetPressPos(data);
    EndFollowing();
    if (pos) OnTap(*pos);
}

void TouchesDetector::OnDrag(const Engine::PointerEventData& data) {
    if (!CanHandleTouch(data)) return;
    const auto dir = GetDirection(data);
    const auto pos = GetPressPos(data);
    if (!dir || !pos) return;
    // Clearing the id makes later drags and the click of the same press fail CanHandleTouch, so
    // one press gives one swipe at most.
    EndFollowing();
    OnSwipe(*pos, *dir);
}

bool TouchesDetector::InputLocked() const { return owner_ == nullptr || owner_->Moves().InputLock(); }

bool TouchesDetector::CanHandleTouch(const Engine::PointerEventData& data) const {
    return curTouchId_ == data.pointerId && !InputLocked();
}

void TouchesDetector::EndFollowing() {
    curTouchId_.reset();
    curTouchReleased_ = false;
    EndTouch.Fire();
}

std::optional<Engine::Vec2> TouchesDetector::ToWorld(Engine::Vec2 screen) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        Log::TraceError(LogTag::Match, "TouchesDetector: no main camera to take a touch to the board");
        return std::nullopt;
    }
    const Engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    return Engine::Vec2{world.x, world.y};
}

std::optional<State::Common::PositionInfo> TouchesDetector::GetPressPos(const Engine::PointerEventData& data) const {
    const auto world = ToWorld(data.pressPosition);
    if (!world) return std::nullopt;
    const Engine::Vec3 board = Object().Position();
    return owner_->GetBoard().GetField().GetCellColRow(*world, {board.x, board.y});
}

std::optional<Direction> TouchesDetector::GetDirection(const Engine::PointerEventData& data) const {
    const auto from = ToWorld(data.pressPosition);
    const auto to = ToWorld(data.position);
    if (!from || !to) return std::nullopt;
    return GetDirection(*to - *from);
}

void TouchesDetector::OnTap(PositionInfo pos) {
    const double now = Engine::Time::TimeSinceStart();
    // With a booster armed every tap is the booster's, never a gesture of the selection.
    if (!owner_->Moves().HasArmedBooster()) {
        // Checked before the swap with the selected cell. Forgetting the position afterwards keeps
        // a third quick tap from pairing with the second: three taps on a powerup give a tap, a
        // double tap and a tap.
        if (lastTapPos_ == pos && now - lastTapTime_ < doubleTapMaxDelay) {
            OnDoubleTap(pos);
            lastTapPos_.reset();
            lastTapTime_ = now;
            return;
        }
        if (const auto toSelected = TryGetDirectionToSelected(pos)) {
            // The direction found leads from the tapped cell to the selected one, while the swipe
            // starts at the selected cell. If the selected cell lies to the LEFT of the tap, the
            // swipe goes RIGHT.
            OnSwipe(*owner_->SelectedPos(), DirectionExtensions::Reverse(*toSelected));
            lastTapPos_.reset();
            lastTapTime_ = now;
            return;
        }
    }
    Tap.Fire(pos);
    lastTapPos_ = pos;
    lastTapTime_ = now;
}

std::optional<Direction> TouchesDetector::TryGetDirectionToSelected(PositionInfo pos) const {
    const auto selected = owner_->SelectedPos();
    // The distance test also turns away the selected cell itself, at distance 0.
    if (!selected || pos.DistanceTo(*selected) != 1) return std::nullopt;
    for (Direction dir : DirectionExtensions::AllDirections)
        if (pos + DirectionExtensions::GetOffset(dir) == *selected) return dir;
    return std::nullopt;
}

void TouchesDetector::OnSwipe(PositionInfo pos, Direction dir) {
    // A refused swipe ends here, so the board plays no miss swap and keeps its selection.
    if (TutorialGate::AllowsSwipe(*tutorial_, pos, dir)) Swipe.Fire(pos, dir);
}

void TouchesDetector::OnDoubleTap(PositionInfo pos) {
    if (TutorialGate::AllowsDoubleTap(*tutorial_, pos)) DoubleTap.Fire(pos);
}

}  // namespace Velmoran::Game::Match
