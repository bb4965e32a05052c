/*
 * Exercises the logger as the shipped registration configures it, by tracing messages and then
 * looking at the captured platform log and at the log files in the test's data directory. The
 * fixture resets the logger before registering, so settings from an earlier test cannot leak in,
 * and resets it again afterwards. Whether a file appears depends on the application's editor flag,
 * which one test switches on after registration.
 */
#include "app/ShippedAssets.h"

#include <gtest/gtest.h>

#include <string>

#include "core/logging/Log.h"
#include "platform/Application.h"
#include "tests/core/logging/LogFiles.h"
#include "tests/support/EngineTest.h"

// The build's logger settings: every line reaches the platform log, and a
// build (not the editor) also keeps it in the run's log file.
namespace {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogSeverity;
using Quenzal::Utils::LogTag;

class ShippedAssetsTest : public Testing::EngineTest {
protected:
    ShippedAssetsTest() {
        Log::ResetState();
        Velmoran::RegisterShippedAssets();
    }
    ~ShippedAssetsTest() override {
        Log::ResetState();
        // The editor flag is application-wide, so it is put back here even for tests that left it
        // alone; otherwise later tests would run as if in the editor.
        Engine::Application::SetEditor(false);
    }
};

TEST_F(ShippedAssetsTest, EveryTagAndLevelReachesThePlatformLog) {
    struct Case {
        LogTag tag;
        LogSeverity level;
        const char* expected;
        Engine::LogType type;
    };
    const Case cases[] = {
        {LogTag::State, LogSeverity::Log, "State: loaded", Engine::LogType::Log},
        {LogTag::Defs, LogSeverity::Error, "Defs: level not found", Engine::LogType::Error},
        {LogTag::Map, LogSeverity::Warning, "Map: zone locked", Engine::LogType::Warning},
        {LogTag::Pool, LogSeverity::Assert, "Pool: no pool", Engine::LogType::Assert},
        {LogTag::Common, LogSeverity::Exception, "Common: starter failed", Engine::LogType::Exception},
    };
    for (const auto& c : cases) {
        const std::string expected = c.expected;
        // The message is cut out of the expected line: in "State: loaded" the separator is found
        // at 5, so the text from position 7, "loaded", is traced. The tag prefix must then come
        // from the logger itself.
        Log::Trace(c.tag, c.level, expected.substr(expected.find(": ") + 2));
        ASSERT_FALSE(Logged().empty());
        EXPECT_EQ(Logged().back().text, expected);
        EXPECT_EQ(Logged().back().type, c.type) << expected;
    }
}

TEST_F(ShippedAssetsTest, ABuildAlsoWritesEveryLineToTheRunsLogFile) {
    Log::TraceError(LogTag::State, "save failed");

    const auto files = Testing::LogFilesIn(dataDir());
    // A fatal assertion, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(Testing::ReadWholeFile(files.front()).find("[Tg:] State; [Tp:] Error; [M:] save failed"),
              std::string::npos);
    EXPECT_TRUE(LoggedContaining("State: save failed"));
}

TEST_F(ShippedAssetsTest, TheEditorWritesToThePlatformLogOnly) {
    // Registration has already run in the constructor, so this passes only if the flag is
    // consulted later than that.
    Engine::Application::SetEditor(true);
    Log::TraceError(LogTag::State, "save failed");

    EXPECT_TRUE(Testing::LogFilesIn(dataDir()).empty());
    EXPECT_TRUE(LoggedContaining("State: save failed"));
}

}  // namespace
