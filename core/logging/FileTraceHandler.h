#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "core/logging/ITraceHandler.h"
#include "core/logging/LogItem.h"
#include "core/utils/DateTime.h"

namespace Quenzal::Utils::Logger {

// Writes one log file per handler, "Log_<unique version>_<h>_<m>_<s>.log" in
// the persistent data folder (local time of construction). Level-Log lines
// wait in a queue, flushed by the "[FileLogger]" keeper every 3 s of real
// time; any other level first flushes the queue and is then written at once.
// Every line carries the local time it was logged at. Of the log files in the
// folder, only the newest MaxLogFiles are kept.
class FileTraceHandler final : public ITraceHandler, public std::enable_shared_from_this<FileTraceHandler> {
public:
    FileTraceHandler();
    explicit FileTraceHandler(std::filesystem::path path);

    static constexpr std::size_t MaxLogFiles = 30;

    static std::string FileNameFor(const DateTime& localTime);

    // Writes an empty line and the opening line, removes the log files beyond
    // the newest MaxLogFiles, then creates the keeper.
    void Init() override;
    void Trace(LogTag tag, LogSeverity level, std::string_view message) override;
    // The context is not written.
    void Trace(LogTag tag, LogSeverity level, const Engine::GameObject* context, std::string_view message) override;
    std::string DisplayName() const override { return "FileLogger"; }

    // Writes every queued line, oldest first.
    void TryToWriteAll();
    // Flushes the queue, then writes the closing line.
    void DeInit();

    const std::filesystem::path& Path() const { return path_; }

private:
    void Process(LogTag tag, LogSeverity level, std::string_view message);
    void WriteToFile(const LogItem& item);
    void WriteMessageToFile(std::string_view message);
    // Appends the line and a line end; an I/O failure loses the line.
    void WriteContentToFile(std::string line);
    static void RemoveOldLogFiles(const std::filesystem::path& folder);
    void AddKeeper();

    std::filesystem::path path_;
    std::deque<LogItem> items_;
};

}  // namespace Quenzal::Utils::Logger
