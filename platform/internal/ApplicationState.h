#pragma once
#include "platform/internal/ListenerList.h"

namespace Engine {

// Focus, pause and quit of the application, with their listeners; one per Runtime.
struct ApplicationState {
    bool focused = true;
    bool paused = false;
    bool quitting = false;
    ListenerList<bool> focusListeners;
    ListenerList<bool> pauseListeners;
    ListenerList<> quitListeners;
};

}  // namespace Engine
