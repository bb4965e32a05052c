/*
 * Turns plain names into paths in the current runtime's data folder and reads, writes, copies and
 * replaces the files there. The public calls go through PathFor first, then through small helpers
 * that pair a named step with a system call and turn its failure into a FileError. ReplaceDurably
 * chains these helpers in a fixed order: the temporary is written, synced and closed, then renamed
 * into place, then the folder is synced. It reports a FileError as false, where the other calls
 * let it through. The folder and the fault injector live in the runtime's DataFolder, so a runtime
 * must be current.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/internal/DataFolder.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine::Files {
namespace fs = std::filesystem;

namespace {

DataFolder& Folder() { return Runtime::Current().impl().dataFolder; }

// The error code is a parameter because not every failure comes from errno: std::filesystem
// reports through an error_code, and refusals made here pass EINVAL or EEXIST.
[[noreturn]] void ThrowIo(const std::string& what, const fs::path& path, int error) {
    throw FileError(what + " '" + path.string() + "': " + std::strerror(error), true);
}

// Every primitive step asks the fault injector first, so tests can make any
// single step fail as the disk would.
void Step(std::string_view step, const fs::path& path) {
    // Throws before the real call, so an injected failure leaves the disk as the earlier steps
    // left it.
    if (Folder().ShouldFail(step)) throw FileError("Injected failure of step '" + std::string(step) + "' on '" + path.string() + "'", true);
}

// Sole owner of an open descriptor; -1 means it holds none. The destructor closes it when an
// exception leaves a function early, and ignores the result.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Opening does not wait (for a FIFO's other end, say); O_NONBLOCK changes
// nothing for the regular files that pass.
Descriptor OpenFile(const fs::path& path, int flags) {
    // A file the game creates is readable by the player alone.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) ThrowIo("Cannot open", path, errno);
    return Descriptor(fd);
}

struct stat StatOf(const Descriptor& file, const fs::path& path) {
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) ThrowIo("Cannot inspect", path, errno);
    return info;
}

Descriptor OpenRegularFile(const fs::path& path, int flags) {
    Descriptor file = OpenFile(path, flags);
    // Checks the opened descriptor, not the path, so the file tested is the file used even if the
    // name is switched meanwhile.
    if (!S_ISREG(StatOf(file, path).st_mode)) ThrowIo("Not a regular file", path, EINVAL);
    return file;
}

void WriteAll(const Descriptor& file, const fs::path& path, std::string_view text) {
    Step("write", path);
    // One write may take only part of the text: of 10 bytes with 4 accepted, 6 remain for the next
    // round. An interrupted call drops nothing and is repeated.
    while (!text.empty()) {
        const ssize_t written = ::write(file.get(), text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowIo("Cannot write", path, errno);
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
}

void Sync(const Descriptor& file, const fs::path& path, std::string_view step) {
    Step(step, path);
    if (::fsync(file.get()) != 0) ThrowIo("Cannot sync", path, errno);
}

// Closing can report a deferred write error, so it is checked too.
void Close(Descriptor& file, const fs::path& path) {
    Step("close", path);
    // Ownership is given up before the close, so a failed close is not repeated by the destructor,
    // when the number could already belong to another file. If the step above throws, the
    // destructor still closes it.
    if (::close(file.release()) != 0) ThrowIo("Cannot close", path, errno);
}

// `flags` chooses between emptying the file and appending to it. Content goes straight into
// `path`, so ReplaceDurably passes the temporary here and leaves the target alone until the
// renames.
void WriteFile(const fs::path& path, std::string_view text, int flags, bool durable) {
    Step("open", path);
    Descriptor file = OpenRegularFile(path, O_WRONLY | O_CREAT | flags);
    WriteAll(file, path, text);
    if (durable) Sync(file, path, "fsync");
    Close(file, path);
}

void RenamePath(const fs::path& from, const fs::path& to, std::string_view step) {
    Step(step, from);
    if (std::rename(from.c_str(), to.c_str()) != 0) ThrowIo("Cannot rename to '" + to.string() + "'", from, errno);
}

// A rename changes the folder's entries, which syncing the file itself does not cover.
void SyncFolder(const fs::path& folder) {
    Step("open", folder);
    Descriptor dir = OpenFile(folder, O_RDONLY | O_DIRECTORY);
    Sync(dir, folder, "dir-fsync");
}

bool IsRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The last rename failed after the old file went to the backup: put it back,
// then copy it to the backup again so both names hold the previous content.
void RestoreFromBackup(const fs::path& backup, const fs::path& target) {
    // Renaming first makes the old content readable under `target` even if the copy then fails.
    RenamePath(backup, target, "restore-rename");
    Step("restore-copy", target);
    std::error_code ec;
    fs::copy_file(target, backup, fs::copy_options::overwrite_existing, ec);
    if (ec) ThrowIo("Cannot copy to '" + backup.string() + "'", target, ec.value());
}

void Replace(const fs::path& target, const fs::path& temp, const std::optional<fs::path>& backup) {
    // With no old file to keep or no backup name, one rename is enough, and an older backup stays
    // as it is.
    if (!IsRegularFile(target) || !backup) {
        RenamePath(temp, target, "rename");
        return;
    }
    // Stands outside the try block: if this rename fails, the target has not moved and there is
    // nothing to restore.
    RenamePath(target, *backup, "backup-rename");
    try {
        RenamePath(temp, target, "rename");
    } catch (const FileError& failure) {
        try {
            RestoreFromBackup(*backup, target);
        } catch (const FileError& restore) {
            throw FileError(std::string(failure.what()) + "; restoring the backup failed: " + restore.what(), true);
        }
        // A successful restore still means the replacement failed, so the first error goes on to
        // the caller.
        throw;
    }
}

}  // namespace

fs::path PersistentDataPath() { return Folder().Path(); }

fs::path PathFor(std::string_view name) {
    // The explicit length 3 keeps the null character in the searched set. Without that check a
    // name such as "a", null, "b" would reach the system calls as just "a".
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
    if (!plain) throw FileError("Not a plain file name: '" + std::string(name) + "'", false);
    return PersistentDataPath() / fs::path(name);
}

std::string ReadAllText(std::string_view name, std::size_t maxBytes) {
    const fs::path path = PathFor(name);
    const Descriptor file = OpenRegularFile(path, O_RDONLY);
    std::string text;
    // The reported size only guides the reservation, and the cap bounds it: a 50 MiB file under a
    // 32 MiB cap reserves 32 MiB.
    text.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(StatOf(file, path).st_size, 0)), maxBytes));
    char buffer[65536];
    for (;;) {
        // `text` stays within the cap, so the subtraction below cannot wrap. With a cap of 10 and
        // 8 bytes held, a read of 3 exceeds the 2 left and throws.
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowIo("Cannot read", path, errno);
        }
        // The size seen on opening may be stale, so the cap is kept while reading.
        if (static_cast<std::size_t>(count) > maxBytes - text.size())
            throw FileError("Cannot read '" + path.string() + "': longer than " + std::to_string(maxBytes) + " bytes", true);
        text.append(buffer, static_cast<size_t>(count));
    }
    // Removed after the loop, so the mark's three bytes count towards `maxBytes`.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) text.erase(0, bom.size());
    return text;
}

void WriteAllText(std::string_view name, std::string_view text) { WriteFile(PathFor(name), text, O_TRUNC, false); }

void AppendAllText(std::string_view name, std::string_view text) { WriteFile(PathFor(name), text, O_APPEND, false); }

bool Exists(std::string_view name) { return IsRegularFile(PathFor(name)); }

void Delete(std::string_view name) {
    const fs::path path = PathFor(name);
    Step("delete", path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowIo("Cannot delete", path, errno);
}

void Copy(std::string_view from, std::string_view to) {
    const fs::path source = PathFor(from);
    const fs::path target = PathFor(to);
    Step("copy", source);
    std::error_code ec;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (ec) ThrowIo("Cannot copy to '" + target.string() + "'", source, ec.value());
}

void Move(std::string_view from, std::string_view to) {
    const fs::path source = PathFor(from);
    const fs::path target = PathFor(to);
    std::error_code ec;
    // A rename would silently overwrite the target, so any existing entry, a folder included, is
    // refused first.
    if (fs::exists(target, ec)) ThrowIo("Cannot move to '" + target.string() + "'", source, EEXIST);
    RenamePath(source, target, "move");
}

// Uses the same step name as the final rename in Replace, so an injector matching "rename" fails
// both.
void Rename(std::string_view from, std::string_view to) { RenamePath(PathFor(from), PathFor(to), "rename"); }

bool ReplaceDurably(std::string_view name, std::string_view text, std::string_view tempName,
                    std::optional<std::string_view> backupName, std::string* error) {
    try {
        // All names are checked before the first write, so one bad name returns false with the
        // target, temporary and backup untouched.
        const fs::path target = PathFor(name);
        const fs::path temp = PathFor(tempName);
        const std::optional<fs::path> backup = backupName ? std::optional(PathFor(*backupName)) : std::nullopt;
        WriteFile(temp, text, O_TRUNC, true);
        Replace(target, temp, backup);
        // Comes last so that one sync covers both renames. If it fails the result is false
        // although `target` already holds the new text.
        SyncFolder(target.parent_path());
        return true;
    } catch (const FileError& failure) {
        if (error != nullptr) *error = failure.what();
        return false;
    }
}

void SetFaultInjector(std::function<bool(std::string_view step)> injector) {
    Folder().SetFaultInjector(std::move(injector));
}

}  // namespace Engine::Files
