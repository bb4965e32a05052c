#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace Engine {

// The persistent data folder of one Runtime, and the fault injector its file
// writers ask before each step.
class DataFolder {
public:
    // An empty folder stands for the per-user default.
    explicit DataFolder(std::filesystem::path folder);

    // Created on demand (0700); a folder that cannot be made shows up as an
    // I/O error of the first access. At the first access of a run an
    // existing folder and its files lose the group's and others' rights.
    const std::filesystem::path& Path() const;

    void SetFaultInjector(std::function<bool(std::string_view step)> injector) { injector_ = std::move(injector); }
    bool ShouldFail(std::string_view step) const { return injector_ && injector_(step); }

private:
    std::filesystem::path folder_;
    mutable bool checked_ = false;
    std::function<bool(std::string_view)> injector_;
};

}  // namespace Engine
