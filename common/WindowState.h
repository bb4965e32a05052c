#pragma once
#include <cstdint>

namespace Quenzal::Common::UI {

// The states of a window; its controls are interactable exactly in Appear and
// Shown. The window controller names this type as its nested WindowState.
enum class WindowState : int32_t {
    Hidden = 0,
    Appear = 1,
    Shown = 2,
    Disapper = 3,  // the spelling is kept on purpose: the window code and records use it
    Suspended = 4,
};

}  // namespace Quenzal::Common::UI
