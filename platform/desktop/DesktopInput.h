#pragma once
#include <vector>

#include "platform/InputSource.h"

namespace Engine::Desktop {

// The desktop's input: SDL's window events, read once per game frame in the
// input phase. The mouse is the single touch: pointer 0, its left button
// pressing, dragging and releasing, in screen units of the game's portrait
// screen (the letterbox bars lie outside it); the wheel scrolls. The keys the
// game reads come through as key events (Escape is the back key); the
// window's close button asks the application to quit, so the game ends
// through its normal quit path and writes its saves.
class DesktopInput final : public InputSource {
public:
    // Reads the window's events; the pointer events and the scroll among
    // them wait for the two calls below, made in the same input phase.
    std::vector<KeyEvent> TakeEvents() override;
    std::vector<PointerEvent> TakePointerEvents() override;
    float TakeScroll() override;

private:
    std::vector<PointerEvent> pointers_;
    float scroll_ = 0;
};

}  // namespace Engine::Desktop
