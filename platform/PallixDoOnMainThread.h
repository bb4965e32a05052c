#pragma once
#include <functional>

#include "platform/Component.h"

namespace Engine {
class Runtime;
}

namespace Pallix {

// Where the publisher SDK's callbacks, which may come on any thread, reach
// the game: Add hands an action to the runtime's main-thread queue, which
// runs the actions in order in the next frame, outside its lock.
class PallixDoOnMainThread : public Engine::Component {
public:
    // The dispatcher of the loaded scenes, else a new one on an object kept
    // across scene loads. Main thread only.
    static PallixDoOnMainThread& Ensure();

    // Any thread.
    void Add(std::function<void()> action);

private:
    Engine::Runtime* runtime_ = nullptr;  // the runtime it was made in
};

}  // namespace Pallix
