#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Work handed to the main thread (vendor callbacks, replies), run in the
// frame loop's main-thread phase in the order it was posted. Post may be
// called from any thread; the work runs outside the lock.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted meanwhile waits for the next frame.
    void Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
};

}  // namespace Engine
