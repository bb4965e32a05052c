#pragma once
#include <atomic>
#include <string_view>
#include <thread>

#include "platform/Files.h"

namespace StateTesting {

// The durable syncs of files ("fsync", "dir-fsync") while it lives: all of
// them, and those made on the thread that made it (the main thread).
class SyncCount {
public:
    SyncCount() {
        Engine::Files::SetFaultInjector([this, main = std::this_thread::get_id()](std::string_view step) {
            if (step != "fsync" && step != "dir-fsync") return false;
            ++all_;
            if (std::this_thread::get_id() == main) ++onTheMainThread_;
            return false;
        });
    }
    ~SyncCount() { Engine::Files::SetFaultInjector({}); }
    SyncCount(const SyncCount&) = delete;
    SyncCount& operator=(const SyncCount&) = delete;

    int All() const { return all_; }
    int OnTheMainThread() const { return onTheMainThread_; }
    void Reset() { all_ = onTheMainThread_ = 0; }

private:
    std::atomic<int> all_ = 0, onTheMainThread_ = 0;
};

}  // namespace StateTesting
