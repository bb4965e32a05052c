/*
 * Checks the log handler that writes to a file of its own for each run. Lines of one level are
 * queued and reach the disk when another level arrives, when a keeper object's timer runs out, on
 * an explicit flush or at shutdown. The tests set the clock to a fixed second, since both file
 * name and line stamps come from it, and read the file back to see what has been flushed. Starting
 * a handler also prunes old log files.
 */
#include "core/logging/FileTraceHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <iterator>
#include <filesystem>

#include "core/utils/TimeUtils.h"
#include "platform/Files.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "tests/core/logging/LogFiles.h"
#include "tests/core/logging/LoggingTest.h"

namespace {

using namespace Quenzal::Utils;
using Logger::FileTraceHandler;
using testing::ElementsAre;

class FileTraceHandlerTest : public Testing::LoggingTest {
protected:
    // The one-digit hour, minute and second show that the file name is not padded with zeros while
    // the stamps inside are.
    FileTraceHandlerTest() { clock().Set(static_cast<double>(TimeUtils::ConvertToUnixTimestamp(DateTime(2024, 3, 5, 9, 5, 7)))); }

    // Init writes the session header, two lines with the empty one, so the later tests start
    // counting from 2.
    std::shared_ptr<FileTraceHandler> StartHandler() {
        auto handler = std::make_shared<FileTraceHandler>();
        handler->Init();
        return handler;
    }
    // Reads from disk, so lines still queued in the handler do not appear.
    std::vector<std::string> Lines(const FileTraceHandler& handler) { return Testing::LinesOf(handler.Path()); }
};

TEST_F(FileTraceHandlerTest, NamedAfterTheVersionAndLocalTimeAndOpenedWithTheClientVersion) {
    auto handler = StartHandler();
    EXPECT_EQ(handler->Path(), dataDir() / "Log_2000001_9_5_7.log");
    EXPECT_THAT(Lines(*handler), ElementsAre("", "[D:] 03/05/2024 09:05:07; [M:] START SESSION. Client version:2.0.0.1"));

    clock().SetOffset(3600);
    // This handler is never initialised, so the name is already settled on construction; the
    // 3600-second offset moves the hour from 9 to 10.
    EXPECT_EQ(FileTraceHandler().Path().filename(), "Log_2000001_10_5_7.log");
}

TEST_F(FileTraceHandlerTest, AnotherLevelFlushesTheQueuedLinesFirst) {
    auto handler = StartHandler();
    handler->Trace(LogTag::UI, LogSeverity::Log, "one");
    handler->Trace(LogTag::UI, LogSeverity::Log, nullptr, "two");
    handler->Trace(LogTag::Window, LogSeverity::Log, "three");
    // Changing the tag from UI to Window does not flush; the three queued lines are still missing
    // from the file.
    EXPECT_EQ(Lines(*handler).size(), 2u);
    handler->Trace(LogTag::Window, LogSeverity::Warning, "warning");
    const auto lines = Lines(*handler);
    // Two header lines, three queued ones and the warning that pushed them out make 6.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[2], "[D:] 09:05:07; [Tg:] UI; [Tp:] Log; [M:] one");
    EXPECT_EQ(lines[3], "[D:] 09:05:07; [Tg:] UI; [Tp:] Log; [M:] two");
    EXPECT_EQ(lines[4], "[D:] 09:05:07; [Tg:] Window; [Tp:] Log; [M:] three");
    EXPECT_EQ(lines[5], "[D:] 09:05:07; [Tg:] Window; [Tp:] Warning; [M:] warning");
}

TEST_F(FileTraceHandlerTest, QueuedLinesCarryTheTimeTheyWereLogged) {
    auto handler = StartHandler();
    handler->Trace(LogTag::UI, LogSeverity::Log, "queued at 09:05:07");
    clock().Advance(2);
    handler->Trace(LogTag::UI, LogSeverity::Log, "queued at 09:05:09");
    clock().Advance(1);
    // The flush happens at 09:05:10, yet the lines keep 07 and 09, so the stamp is taken when a
    // line is queued.
    handler->TryToWriteAll();
    const auto lines = Lines(*handler);
    EXPECT_EQ(lines[lines.size() - 2], "[D:] 09:05:07; [Tg:] UI; [Tp:] Log; [M:] queued at 09:05:07");
    EXPECT_EQ(lines.back(), "[D:] 09:05:09; [Tg:] UI; [Tp:] Log; [M:] queued at 09:05:09");
}

TEST_F(FileTraceHandlerTest, OnlyTheNewestLogFilesStayWhenARunStarts) {
    namespace fs = std::filesystem;
    const auto now = fs::file_time_type::clock::now();
    const std::size_t older = FileTraceHandler::MaxLogFiles + 5;
    for (std::size_t i = 0; i < older; ++i) {
        const fs::path path = dataDir() / ("Log_2000001_1_1_" + std::to_string(i) + ".log");
        Engine::Files::WriteAllText(path.filename().string(), "old");
        // Dates are set by hand because the files are written almost at once: file 0 becomes the
        // oldest and the last one is an hour old.
        fs::last_write_time(path, now - std::chrono::hours(older - i));
    }
    // Neither a file with another name nor a folder named like a log may be pruned or counted
    // towards the limit.
    Engine::Files::WriteAllText("notes.log", "not a log file of ours");
    fs::create_directory(dataDir() / "Log_folder.log");

    auto handler = StartHandler();

    const auto kept = std::distance(fs::directory_iterator(dataDir()), fs::directory_iterator());
    // MaxLogFiles + 5 old files and the new one exceed the limit by 6; the extra 2 kept entries
    // are the notes and the folder.
    EXPECT_EQ(static_cast<std::size_t>(kept), FileTraceHandler::MaxLogFiles + 2);
    EXPECT_TRUE(fs::exists(handler->Path()));
    EXPECT_TRUE(fs::exists(dataDir() / "notes.log"));
    EXPECT_TRUE(fs::exists(dataDir() / "Log_folder.log"));
    // This run's file and the newest of the others stay; the six oldest go.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_FALSE(fs::exists(dataDir() / ("Log_2000001_1_1_" + std::to_string(i) + ".log"))) << i;
    EXPECT_TRUE(fs::exists(dataDir() / "Log_2000001_1_1_6.log"));
}

TEST_F(FileTraceHandlerTest, TheKeeperFlushesAfterMoreThanThreeRealSecondsEvenWhilePaused) {
    auto handler = StartHandler();
    ASSERT_NE(Engine::FindObjectByName("[FileLogger]"), nullptr);
    // A zero scale stops game time, so a flush that counted scaled time would never come.
    Engine::Time::SetTimeScale(0);
    handler->Trace(LogTag::UI, LogSeverity::Log, "waiting");
    Frames(7, 0.5);  // 3.5 s counted; the flush comes on the frame after the count passed 3
    EXPECT_EQ(Lines(*handler).size(), 2u);
    Frames(1, 0.5);
    EXPECT_EQ(Lines(*handler).size(), 3u);
}

TEST_F(FileTraceHandlerTest, ShuttingDownWritesTheQueueThenTheClosingLine) {
    auto handler = StartHandler();
    handler->Trace(LogTag::UI, LogSeverity::Log, "last words");
    // The handler is still held by the test, so its path can be read after the engine has gone
    // down.
    Restart();
    const auto lines = Lines(*handler);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "[D:] 09:05:07; [Tg:] UI; [Tp:] Log; [M:] last words");
    // Only the ending is compared, which leaves the stamp of the closing line open.
    EXPECT_THAT(lines[3], testing::EndsWith("; [M:] END SESSION"));
}

TEST_F(FileTraceHandlerTest, TwoHandlersStartedInOneSecondShareTheFile) {
    auto first = StartHandler();
    auto second = StartHandler();
    EXPECT_EQ(first->Path(), second->Path());
    // Two sessions of two header lines each: the second handler appends and does not overwrite the
    // first.
    EXPECT_EQ(Lines(*first).size(), 4u);
}

TEST_F(FileTraceHandlerTest, TheLogFileIsThePlayersAloneWhateverTheUmask) {
    Engine::Files::PersistentDataPath();  // the folder exists before the umask changes
    // A zero mask removes no permission bits, so the mode found below is the one the handler asked
    // for.
    const mode_t old = ::umask(0);
    auto handler = StartHandler();
    ::umask(old);
    struct stat info {};
    ASSERT_EQ(::stat(handler->Path().c_str(), &info), 0);
    // Masking with 0777 leaves out the file type; 0600 is read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FileTraceHandlerTest, AFailedWriteLosesTheLineAndGoesOn) {
    // The parent folder does not exist and is not created, so the writes have nowhere to go and
    // the error must stay inside the handler.
    auto handler = std::make_shared<FileTraceHandler>(dataDir() / "missing folder" / "x.log");
    EXPECT_NO_THROW(handler->Init());
    EXPECT_NO_THROW(handler->Trace(LogTag::UI, LogSeverity::Error, "lost"));
    EXPECT_FALSE(std::filesystem::exists(handler->Path()));
}

}  // namespace
