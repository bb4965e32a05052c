#pragma once
#include <cstdint>

#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandlers.h"

namespace Tovask::Helpers {

enum class ClickType : int32_t { ON_CLICK = 0, ON_DOWN = 1, ON_HOLD_CLICK = 2 };

// The game's button: the click sound as soon as a tap is accepted and the
// click itself `eventDelay` seconds later, run on the scene's starter so it
// happens even if the button is hidden meanwhile; taps in between are
// dropped. Drags that start on it are swallowed, so an enclosing scroll
// area does not move. An ON_HOLD_CLICK button never fires by itself.
class CustomButton : public Engine::ClonableComponent<CustomButton, Engine::Button>, public Engine::DragHandler {
public:
    float eventDelay = 0.167f;
    ClickType clickType = ClickType::ON_CLICK;

    CustomButton() = default;
    CustomButton(const CustomButton& other);

    void OnPointerClick(const Engine::PointerEventData& data) override;
    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnBeginDrag(const Engine::PointerEventData&) override {}
    void OnDrag(const Engine::PointerEventData&) override {}
    void SendEvent(const Engine::PointerEventData& data);
    // A delayed click is under way.
    bool IsWaiting() const { return clickRoutine_.IsRunning(); }

private:
    Engine::Routine DelayedClick(Engine::PointerEventData data);

    // Ends with its host: a starter removed before the click leaves the
    // button idle again instead of waiting for ever.
    Engine::RoutineHandle clickRoutine_;
};

}  // namespace Tovask::Helpers
