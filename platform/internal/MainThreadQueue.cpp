/*
 * Work is collected under a mutex and run later by the caller of Drain.
 */
#include "platform/internal/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/Debug.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch leaves the lock free, so running work may itself call Post.
        due.swap(queued_);
    }
    for (auto& work : due) {
        // A std::exception ends only its own item; the rest still run.
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Exception in main-thread work: ") + e.what());
        }
    }
}

}  // namespace Engine
