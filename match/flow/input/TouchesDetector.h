#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "match/model/Field.h"
#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/ui/PointerHandlers.h"
#include "common/PositionInfo.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match {

class BoardTouches;
class ITutorialStep;

// The board's gesture detector, a component on the board's object: it turns
// the pointer events of the board's touch surface into gestures on board
// positions (start of a touch, swipe, tap, double tap). One pointer is
// followed at a time, from its press until its first handled drag or click.
// Press points are taken to the world through the main camera and to the
// board through the board object's position, which moves with the framing.
class TouchesDetector : public Engine::ClonableComponent<TouchesDetector>,
                        public Engine::PointerDownHandler,
                        public Engine::PointerUpHandler,
                        public Engine::PointerClickHandler,
                        public Engine::DragHandler {
public:
    template <class... Args>
    class Subscribers {
    public:
        void Subscribe(std::function<void(Args...)> subscriber) { list_.push_back(std::move(subscriber)); }
        void Clear() { list_.clear(); }
        void Fire(Args... args) const {
            for (const auto& subscriber : list_) subscriber(args...);
        }

    private:
        std::vector<std::function<void(Args...)>> list_;
    };

    using PositionInfo = State::Common::PositionInfo;

    // A drag shorter than a third of a cell is no swipe.
    static constexpr float SwipeThreshold = Field::CellSize / 3.0f;

    TouchesDetector() = default;
    // A copy starts unbound and follows no pointer.
    TouchesDetector(const TouchesDetector& other)
        : ClonableComponent(other), doubleTapMaxDelay(other.doubleTapMaxDelay) {}

    // Seconds of game time within which a second tap on the same cell is a double tap.
    float doubleTapMaxDelay = 1.0f;

    Subscribers<PositionInfo> StartTouch;
    Subscribers<> EndTouch;
    Subscribers<PositionInfo, Direction> Swipe;
    Subscribers<PositionInfo> Tap;
    Subscribers<PositionInfo> DoubleTap;

    // The board whose positions and selection the gestures refer to, and the
    // tutorial step that may narrow them; both outlive the binding.
    void Bind(const BoardTouches& owner, const ITutorialStep& tutorial);
    // Forgets the board and every subscriber.
    void Unbind();

    // None below the threshold; otherwise the larger component decides,
    // equal components counting as vertical.
    static std::optional<Direction> GetDirection(Engine::Vec2 worldDelta);

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;
    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;

private:
    bool InputLocked() const;
    bool CanHandleTouch(const Engine::PointerEventData& data) const;
    void EndFollowing();
    std::optional<Engine::Vec2> ToWorld(Engine::Vec2 screen) const;
    std::optional<PositionInfo> GetPressPos(const Engine::PointerEventData& data) const;
    std::optional<Direction> GetDirection(const Engine::PointerEventData& data) const;

    void OnTap(PositionInfo pos);
    std::optional<Direction> TryGetDirectionToSelected(PositionInfo pos) const;
    void OnSwipe(PositionInfo pos, Direction dir);
    void OnDoubleTap(PositionInfo pos);

    const BoardTouches* owner_ = nullptr;
    const ITutorialStep* tutorial_ = nullptr;
    std::optional<int> curTouchId_;
    // The followed pointer went up without a handled click (released off the
    // board, or while input was locked): it no longer holds the detector.
    bool curTouchReleased_ = false;
    std::optional<PositionInfo> lastTapPos_;
    double lastTapTime_ = 0.0;
};

}  // namespace Velmoran::Game::Match
