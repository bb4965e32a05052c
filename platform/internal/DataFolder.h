#pragma once
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>

namespace Engine {

// The persistent data folder of one Runtime, and the fault injector its file
// writers ask before each step (from any thread: saves are written off the
// main thread).
class DataFolder {
public:
    // An empty folder stands for the per-user default.
    explicit DataFolder(std::filesystem::path folder);

    // Created on demand; a folder that cannot be made shows up as an I/O
    // error of the first access.
    const std::filesystem::path& Path() const;

    void SetFaultInjector(std::function<bool(std::string_view step)> injector) {
        const std::lock_guard lock(injectorMutex_);
        injector_ = std::move(injector);
    }
    bool ShouldFail(std::string_view step) const {
        const std::lock_guard lock(injectorMutex_);
        return injector_ && injector_(step);
    }

private:
    std::filesystem::path folder_;
    mutable std::mutex injectorMutex_;
    std::function<bool(std::string_view)> injector_;
};

}  // namespace Engine
