#pragma once
#include <typeindex>

#include "platform/Ref.h"
#include "common/WindowState.h"

namespace Quenzal::Common::UI {
class WindowController;
}

// The life of the pop-up windows, fired by the window controller and the
// window manager. Every `Window` names a live window at the moment of firing.
namespace Quenzal::Events {

// A deferred action was queued behind the open windows.
struct Window_ActionEnqueued {};

// The window has just entered Appear; its object is already active.
struct Window_Appear {
    const Engine::Ref<Common::UI::WindowController> Window;
};

// The window has just entered Disapper: it starts hiding. (The spelling is
// kept on purpose: the window code and its listeners use it.)
struct Window_Disapper {
    const Engine::Ref<Common::UI::WindowController> Window;
};

// The window has just entered Hidden; its hide action has not run yet.
struct Window_Hide {
    const Engine::Ref<Common::UI::WindowController> Window;
};

// The window has just entered Shown.
struct Window_Show {
    const Engine::Ref<Common::UI::WindowController> Window;
};

// Follows the record of the new state, unless a listener of that record has
// already changed the state again.
struct Window_StateChange {
    const Engine::Ref<Common::UI::WindowController> Window;
    const Common::UI::WindowState State;
    // True only for Appear reached through a forced show.
    const bool Force;
};

// The window now on top of the window manager's stack.
struct Window_TopWindowChange {
    const Engine::Ref<Common::UI::WindowController> Window;
};

// The opening of a window of this component type was queued.
struct Window_WindowEnqueued {
    const std::type_index Type;
};

}  // namespace Quenzal::Events
