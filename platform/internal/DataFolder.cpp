#include "platform/internal/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace Engine {
namespace {

std::filesystem::path DefaultFolder() {
    // Relative values of XDG_DATA_HOME are to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "velmoran";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / "velmoran";
    return std::filesystem::current_path() / "velmoran";
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path folder)
    : folder_(folder.empty() ? DefaultFolder() : std::move(folder)) {}

const std::filesystem::path& DataFolder::Path() const {
    // The player's saves and logs are theirs alone, whatever the umask.
    std::error_code ec;
    if (std::filesystem::create_directories(folder_, ec))
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                                     ec);
    return folder_;
}

}  // namespace Engine
