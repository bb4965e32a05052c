#pragma once
#include <memory>

#include "platform/Routine.h"

namespace Velmoran::State {

// The daily-bonus window as the daily reward opens it by itself; the window
// layer sets the implementation (Outlet<IDailyBonusWindow>). The window is
// offered only with its chain of day cells, through which the player takes
// the day's reward: without an implementation the daily reward's step opens
// nothing and the map's start-up goes on.
class IDailyBonusWindow {
public:
    virtual ~IDailyBonusWindow() = default;
    // Opens the window through the window manager and shows the chain.
    virtual void Show() = 0;
    // A wait that ends once a daily-bonus window has been hidden; made before
    // Show so that no hide is missed.
    virtual std::shared_ptr<Engine::CustomWait> WaitUntilHidden() = 0;
};

}  // namespace Velmoran::State
