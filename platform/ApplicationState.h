#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Focus, pause and quit of the application, with their listeners; one per Runtime.
struct ApplicationState {
    template <class Listener>
    using Listeners = std::vector<std::pair<int, Listener>>;

    bool focused = true;
    bool paused = false;
    bool quitting = false;
    int nextToken = 1;
    Listeners<std::function<void(bool)>> focusListeners;
    Listeners<std::function<void(bool)>> pauseListeners;
    Listeners<std::function<void()>> quitListeners;
};

}  // namespace Engine
