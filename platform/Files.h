#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// A failed file operation. `IsIo` tells input/output failures (no file, no
// access, a full disk) from others, such as a bad file name.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& message, bool io) : std::runtime_error(message), io_(io) {}
    bool IsIo() const { return io_; }

private:
    bool io_;
};

// Files of the running engine's persistent data folder (RuntimeOptions).
// Names are plain file names inside it: a name with a path separator, "..",
// or an absolute path is refused with a non-I/O FileError.
//
// Files are opened without blocking and only regular files are used: a FIFO,
// a device or a folder under a data file's name (or a link to one) fails as
// an I/O error instead of hanging or reading without end.
namespace Files {

// The cap of a read that names none: the largest shipped document.
inline constexpr std::size_t kMaxReadBytes = std::size_t{32} << 20;

// Created on demand.
std::filesystem::path PersistentDataPath();
std::filesystem::path PathFor(std::string_view name);

// Whole-file text; ReadAllText strips a UTF-8 byte-order mark. A file longer
// than `maxBytes` is refused as an I/O error, whether or not its size could
// be known beforehand. All throw FileError.
std::string ReadAllText(std::string_view name, std::size_t maxBytes = kMaxReadBytes);
void WriteAllText(std::string_view name, std::string_view text);
void AppendAllText(std::string_view name, std::string_view text);
bool Exists(std::string_view name);
void Delete(std::string_view name);                      // absent is fine
void Copy(std::string_view from, std::string_view to);   // overwrites
void Move(std::string_view from, std::string_view to);   // target must be absent
void Rename(std::string_view from, std::string_view to); // overwrites

// Durable replace: write `text` to `tempName`, fsync it once; when `name` exists,
// rename it to `backupName` (when given, overwriting an older backup), then
// rename the temporary into place; fsync the folder once. If the final rename
// fails, the backup is moved back so `name` keeps the previous content.
// Any failure returns false with a message in `error`; at every point either
// the previous or the new content is readable under `name` or `backupName`.
bool ReplaceDurably(std::string_view name, std::string_view text, std::string_view tempName,
                    std::optional<std::string_view> backupName, std::string* error = nullptr);

// Test hook of the running engine: called before each primitive step of
// ReplaceDurably and of the other writers with the step's name ("open",
// "write", "fsync", "close", "backup-rename", "rename", "restore-rename",
// "restore-copy", "dir-fsync", "delete", "copy", "move"); returning true makes
// that step fail as an I/O error. Reads are never failed. Pass an empty
// function to remove it; it goes with its runtime.
void SetFaultInjector(std::function<bool(std::string_view step)> injector);

}  // namespace Files
}  // namespace Engine
