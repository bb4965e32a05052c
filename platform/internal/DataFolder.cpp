#include "platform/internal/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "platform/Debug.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;

// Empty without a name.
fs::path DefaultFolder(const std::string& name) {
    if (name.empty()) return {};
    // Relative values of XDG_DATA_HOME are to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / name;
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / name;
    return fs::current_path() / name;
}

// Takes the group's and others' rights away; true when there were any.
bool CloseToOthers(const fs::path& path, std::error_code& ec) {
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || fs::is_symlink(status) || (status.permissions() & kOthers) == fs::perms::none) return false;
    fs::permissions(path, kOthers, fs::perm_options::remove, ec);
    return !ec;
}

// A folder left by an older build or made by hand may be open to others:
// the folder and the files directly in it are closed to them, logged.
void CloseExistingFolder(const fs::path& folder) {
    std::error_code ec;
    int closed = CloseToOthers(folder, ec) ? 1 : 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && CloseToOthers(it->path(), ec)) ++closed;
    if (closed > 0)
        Debug::LogWarning("Data folder '" + folder.string() + "': closed " + std::to_string(closed) +
                          (closed == 1 ? " entry" : " entries") + " open to others");
}

}  // namespace

DataFolder::DataFolder(fs::path folder, const std::string& name)
    : folder_(folder.empty() ? DefaultFolder(name) : std::move(folder)) {}

const fs::path& DataFolder::Path() const {
    if (folder_.empty()) throw std::logic_error("No data folder: the runtime has neither a folder nor a product name");
    // The player's saves and logs are theirs alone, whatever the umask.
    std::error_code ec;
    const bool created = fs::create_directories(folder_, ec);
    if (created) fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, ec);
    // Checked once per run, before the log line (whose file lives here) asks again.
    if (!std::exchange(checked_, true) && !created) CloseExistingFolder(folder_);
    return folder_;
}

}  // namespace Engine
