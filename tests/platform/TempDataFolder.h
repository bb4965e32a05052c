#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Files.h"

namespace Testing {

// A fresh temporary folder made the persistent data folder for its lifetime,
// for tests of the services that run without an engine.
class TempDataFolder {
public:
    TempDataFolder() : path_(Make()) { Engine::Files::SetPersistentDataPath(path_); }
    ~TempDataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    static std::filesystem::path Make() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmoran-data-XXXXXX").string();
        return ::mkdtemp(pattern.data());
    }

    std::filesystem::path path_;
};

}  // namespace Testing
