#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "platform/Component.h"

namespace Pallix {

// Where the publisher SDK's callbacks, which may come on any thread, reach
// the game: Add queues an action under a lock; every frame the dispatcher
// takes the queued actions out under the lock and runs them in order on the
// main thread, outside the lock.
class PallixDoOnMainThread : public Engine::Component {
public:
    // The dispatcher of the loaded scenes, else a new one on an object kept
    // across scene loads. Main thread only.
    static PallixDoOnMainThread& Ensure();

    // Any thread.
    void Add(std::function<void()> action);

protected:
    void OnUpdate() override;

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace Pallix
