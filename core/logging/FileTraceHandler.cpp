/*
 * Turns log lines into text and appends them to one file. Plain Log lines are queued with their
 * time and written later in a batch, while other severities empty the queue first, which keeps the
 * file in logging order. Init must come first: it creates the file, prunes old ones and starts the
 * keeper whose updates flush the queue. DeInit empties the queue and closes the session.
 */
#include "core/logging/FileTraceHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>
#include <vector>

#include "core/config/Configs.h"
#include "core/logging/FileTraceKeeper.h"
#include "core/logging/Log.h"
#include "core/utils/CompositeFormat.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace Quenzal::Utils::Logger {

namespace {
// Long time form of the invariant culture: "09:05:07".
std::string LongTime(const DateTime& t) { return Format("{0:D2}:{1:D2}:{2:D2}", t.Hour(), t.Minute(), t.Second()); }

// General date and time form: short date, then long time: "03/05/2024 09:05:07".
std::string GeneralDateTime(const DateTime& t) {
    return Format("{0:D2}/{1:D2}/{2:D4} {3}", t.Month(), t.Day(), t.Year(), LongTime(t));
}
}  // namespace

FileTraceHandler::FileTraceHandler()
    : path_(Engine::Files::PersistentDataPath() / FileNameFor(DateTime::Now())) {}

FileTraceHandler::FileTraceHandler(std::filesystem::path path) : path_(std::move(path)) {}

// The time parts are not padded, so 09:05:07 ends the name in "_9_5_7.log". The date is not in the
// name; a run at the same time of another day appends to the same file.
std::string FileTraceHandler::FileNameFor(const DateTime& localTime) {
    return Format("Log_{0}_{1}_{2}_{3}.log", Configs::ClientUniqueVer, localTime.Hour(), localTime.Minute(),
                  localTime.Second());
}

void FileTraceHandler::Init() {
    // This first write also creates the file, so the cleanup below counts it among the logs.
    WriteContentToFile("");
    WriteMessageToFile(Format("START SESSION. Client version:{0}", Configs::ClientVerString()));
    RemoveOldLogFiles(path_.parent_path());
    AddKeeper();
}

// Each run adds a file; the newest MaxLogFiles (this run's among them) stay.
void FileTraceHandler::RemoveOldLogFiles(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // The time comes first in the pair, so sorting goes by age and falls back to the path for
    // equal times.
    std::vector<std::pair<fs::file_time_type, fs::path>> logs;
    std::error_code ec;
    // A folder that cannot be opened yields no entries, and the cleanup then ends without removing
    // anything.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("Log_") || !name.ends_with(".log") || !entry.is_regular_file(ec)) continue;
        logs.emplace_back(entry.last_write_time(ec), entry.path());
    }
    if (logs.size() <= MaxLogFiles) return;
    std::sort(logs.begin(), logs.end(), std::greater<>());
    // With 32 logs, indexes 30 and 31 are removed, the two oldest. A failed removal is ignored.
    for (std::size_t i = MaxLogFiles; i < logs.size(); ++i) fs::remove(logs[i].second, ec);
}

void FileTraceHandler::Trace(LogTag tag, LogSeverity level, std::string_view message) {
    Process(tag, level, message);
}

void FileTraceHandler::Trace(LogTag tag, LogSeverity level, const Engine::GameObject*, std::string_view message) {
    Process(tag, level, message);
}

void FileTraceHandler::TryToWriteAll() {
    while (!items_.empty()) {
        // The item leaves the queue before it is written, so a failed write is not tried again.
        LogItem item = std::move(items_.front());
        items_.pop_front();
        WriteToFile(item);
    }
}

void FileTraceHandler::DeInit() {
    TryToWriteAll();
    WriteMessageToFile("END SESSION");
}

// The time is taken here, not at the write, so a queued line shows when it was logged. The message
// is copied because the view may not outlive the call.
void FileTraceHandler::Process(LogTag tag, LogSeverity level, std::string_view message) {
    if (level == LogSeverity::Log) {
        items_.push_back(LogItem{tag, level, std::string(message), DateTime::Now()});
        return;
    }
    TryToWriteAll();
    WriteToFile(LogItem{tag, level, std::string(message), DateTime::Now()});
}

void FileTraceHandler::WriteToFile(const LogItem& item) {
    std::string line = "[D:] " + LongTime(item.Time);
    line += "; [Tg:] ";
    line += Log::GetTagString(item.Tag);
    line += "; [Tp:] ";
    line += Log::GetTypeString(item.Type);
    line += "; [M:] ";
    line += item.Message;
    WriteContentToFile(std::move(line));
}

void FileTraceHandler::WriteMessageToFile(std::string_view message) {
    std::string line = "[D:] " + GeneralDateTime(DateTime::Now());
    line += "; [M:] ";
    line += message;
    WriteContentToFile(std::move(line));
}

// The log is the player's alone, like the saves: created 0600 whatever the
// umask. A line that cannot be written is lost; logging goes on.
void FileTraceHandler::WriteContentToFile(std::string line) {
    line += '\n';
    // The file is opened and closed for each line, so no descriptor is held between writes.
    // O_APPEND puts each write at the current end of the file.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return;
    std::string_view rest = line;
    // write may take only part of the bytes; the loop goes on with the rest, and retries when a
    // signal interrupts it.
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(fd);
}

void FileTraceHandler::AddKeeper() {
    if (!Engine::Runtime::Exists()) return;  // no frames to flush on: lines wait for a non-Log level
    auto object = Engine::GameObject::Create("[FileLogger]");
    object->DontDestroyOnLoad();
    // shared_from_this requires the handler to be owned by a shared_ptr already. The keeper then
    // shares ownership, so the handler lives on even after the logger has switched to another.
    object->AddComponent<FileTraceKeeper>().Init(shared_from_this());
}

}  // namespace Quenzal::Utils::Logger
