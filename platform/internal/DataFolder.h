#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The persistent data folder of one Runtime, and the fault injector its file
// writers ask before each step (from any thread: saves are written off the
// main thread).
class DataFolder {
public:
    // An empty folder stands for the per-user default folder `name`.
    DataFolder(std::filesystem::path folder, const std::string& name);

    // Created on demand (0700); a folder that cannot be made shows up as an
    // I/O error of the first access. With neither a folder nor a name there
    // is no folder to use: std::logic_error. At the first access of a run an
    // existing folder and its files lose the group's and others' rights.
    const std::filesystem::path& Path() const;

    void SetFaultInjector(std::function<bool(std::string_view step)> injector) {
        auto shared = injector ? std::make_shared<Injector>(std::move(injector)) : nullptr;
        const std::lock_guard lock(injectorMutex_);
        injector_ = std::move(shared);
    }
    // The injector runs outside the lock: one that holds a write (as tests
    // do) must not stop the other thread's writes.
    bool ShouldFail(std::string_view step) const {
        std::shared_ptr<Injector> injector;
        {
            const std::lock_guard lock(injectorMutex_);
            injector = injector_;
        }
        return injector && (*injector)(step);
    }

private:
    std::filesystem::path folder_;
    mutable bool checked_ = false;
    using Injector = std::function<bool(std::string_view)>;
    mutable std::mutex injectorMutex_;
    std::shared_ptr<Injector> injector_;
};

}  // namespace Engine
