/*
 * Checks the static logging front end, from filters and formatting to the choice between platform
 * log and file. The first traced line sets the logger up from the settings asset and the stored
 * preferences, so tests that depend on either must write them before logging. Tag and level
 * filters run before formatting, and passing lines go to the handlers the settings name, or to a
 * file alone when file logging is overridden. ResetState brings the logger back to the point
 * before its first line.
 */
#include "core/logging/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Debug.h"
#include "platform/Prefs.h"
#include "tests/core/logging/LogFiles.h"
#include "tests/core/logging/LoggingTest.h"

namespace {

using namespace Quenzal::Utils;
using testing::ElementsAre;
using testing::HasSubstr;

class LogFacadeTest : public Testing::LoggingTest {
protected:
    // Returns an explanation in place of the content when the count is not one, so the caller's
    // text check fails with the number of files in its message.
    std::string OnlyLogFile() {
        const auto files = Testing::LogFilesIn(dataDir());
        return files.size() == 1 ? Testing::ReadWholeFile(files[0]) : "expected one log file, found " + std::to_string(files.size());
    }
};

// Counts its conversions to text; may log a line of its own while converted.
struct Probe {
    // Mutable because ToString is const but has to count its calls.
    mutable int conversions = 0;
    bool logsInside = false;
    std::string ToString() const {
        ++conversions;
        if (logsInside) Log::TraceFormat(LogTag::UI, "inner {0}", 7);
        return "probe";
    }
};

TEST_F(LogFacadeTest, WithoutASettingsAssetOnlyTagNoneReachesThePlatformLog) {
    Engine::Resources::UnregisterAsset("LogSettings");
    Log::Trace(LogTag::None, "plain");
    Log::Trace(LogTag::UI, "dropped");
    Log::TraceWarning(LogTag::None, "warned");
    Log::TraceError(LogTag::State, "dropped too");
    // An ordinary line under None is passed on bare, while the warning gets its tag as a prefix.
    EXPECT_THAT(LoggedTexts(), ElementsAre("plain", "None: warned"));
    EXPECT_EQ(Logged()[1].type, Engine::LogType::Warning);
}

TEST_F(LogFacadeTest, LevelAndTagFiltersOfTheSettings) {
    Settings().SetTypes(false, {LogSeverity::Warning});
    Settings().SetTags(false, {LogTag::UI});
    Log::Trace(LogTag::UI, "level fails");
    Log::TraceWarning(LogTag::UI, "passes");
    Log::TraceWarning(LogTag::State, "tag fails");
    // A formatted line goes through the same two filters as a plain one.
    Log::TraceFormat(LogTag::UI, LogSeverity::Warning, "formatted {0}", 1);
    EXPECT_THAT(LoggedTexts(), ElementsAre("UI: passes", "UI: formatted 1"));
    EXPECT_FALSE(Log::CheckTag(LogTag::State));
    EXPECT_TRUE(Log::CheckType(LogSeverity::Warning));
}

TEST_F(LogFacadeTest, ALineThatDoesNotPassIsNeverFormatted) {
    Settings().SetTags(false, {LogTag::UI});
    Probe probe;
    Log::TraceFormat(LogTag::State, "{0}", probe);
    // Index 9 has no argument and would throw if formatted, so the absence of an exception proves
    // the filter comes first.
    EXPECT_NO_THROW(Log::TraceErrorFormat(LogTag::State, "{9}", 1));
    EXPECT_EQ(probe.conversions, 0);
    Log::TraceFormat(LogTag::UI, "{0}", probe);
    EXPECT_EQ(probe.conversions, 1);
    // Once the tag passes, the same kind of bad index does throw, and the error reaches the
    // caller.
    EXPECT_THROW(Log::TraceFormat(LogTag::UI, "{1}", 1), FormatError);
}

TEST_F(LogFacadeTest, AnArgumentThatLogsWhileConvertedLeavesTheOuterLineIntact) {
    Probe probe;
    probe.logsInside = true;
    // The inner line is built and logged while the outer one is half done, so formatting state
    // shared between the two would corrupt the outer text.
    Log::TraceWarningFormat(LogTag::UI, "outer {0} {1}", probe, 5);
    EXPECT_THAT(LoggedTexts(), ElementsAre("UI: inner 7", "UI: outer probe 5"));
}

TEST_F(LogFacadeTest, InstalledSetsAreStoredInSetOrder) {
    Log::SetActiveTags({});
    Log::TraceError(LogTag::UI, "nothing passes, not even errors");
    EXPECT_TRUE(Logged().empty());
    // An empty set is stored as an empty string and not by removing the key; the "absent" fallback
    // below tells the two apart.
    EXPECT_TRUE(Engine::Prefs::HasKey("FileLogTags"));
    EXPECT_EQ(Engine::Prefs::GetString("FileLogTags", "absent"), "");

    Log::SetActiveTags({LogTag::Window, LogTag::Event});
    Log::SetActiveTypes({LogSeverity::Warning, LogSeverity::Error});
    // Names are joined with a bar, the form the file override reads back at set-up.
    EXPECT_EQ(Engine::Prefs::GetString("FileLogTags"), "Window|Event");
    EXPECT_EQ(Engine::Prefs::GetString("FileLogTypes"), "Warning|Error");
    Log::TraceError(LogTag::Event, "passes");
    EXPECT_THAT(LoggedTexts(), ElementsAre("Event: passes"));
}

TEST_F(LogFacadeTest, FileOverrideLoadsTheStoredFiltersSkippingUnknownNames) {
    // The preferences must be in place before the first trace, which is when they are loaded.
    Engine::Prefs::SetInt("EnableFileLogging", 1);
    Engine::Prefs::SetString("FileLogTags", "Window|Bogus|UI");
    Engine::Prefs::SetString("FileLogTypes", "Warning|warning|Nope");
    Log::TraceWarning(LogTag::UI, "kept");
    Log::TraceWarning(LogTag::State, "dropped");
    EXPECT_EQ(Log::ActiveTags(), (LogTagSet{LogTag::Window, LogTag::UI}));
    EXPECT_EQ(Log::ActiveTypes(), (LogSeveritySet{LogSeverity::Warning}));
    const std::string file = OnlyLogFile();
    EXPECT_THAT(file, HasSubstr("[Tg:] UI; [Tp:] Warning; [M:] kept\n"));
    EXPECT_THAT(file, testing::Not(HasSubstr("dropped")));
    // With file logging overridden, the platform log gets no copy of the line.
    EXPECT_TRUE(Logged().empty());
}

TEST_F(LogFacadeTest, EmptyStoredTagsKeepTheSettingsSetOrLetNothingPass) {
    Settings().SetTags(false, {LogTag::UI});
    Engine::Prefs::SetInt("EnableFileLogging", 1);
    Log::Trace(LogTag::UI, "first line sets up");
    // No tags are stored, so the set given in the settings stays in force.
    EXPECT_EQ(Log::ActiveTags(), (LogTagSet{LogTag::UI}));

    // Without the reset the logger would keep the filters from its first set-up and not look at
    // the new settings.
    Log::ResetState();
    Settings().SetTags(true, {});
    Log::Trace(LogTag::UI, "first line sets up");
    // The settings offer no explicit set to fall back on here, so the active set is empty.
    EXPECT_EQ(Log::ActiveTags(), LogTagSet{});
}

TEST_F(LogFacadeTest, SwitchingFileLoggingOnBeforeTheFirstLineStillSetsTheLoggerUp) {
    // System has to be among the stored tags, because errors raised by the engine are recorded
    // under it.
    Engine::Prefs::SetString("FileLogTags", "UI|System");
    Engine::Prefs::SetString("FileLogTypes", "Log|Warning|Error");
    Log::SetOverrideFileLoggingEnabled(true);
    EXPECT_TRUE(Log::OverrideFileLoggingEnabled());
    Log::TraceWarningFormat(LogTag::UI, "value {0}", 3);
    // Written to the engine's log directly and not through the front end, it still reaches the
    // file, followed by a context line.
    Engine::Debug::LogError("engine trouble");
    const std::string file = OnlyLogFile();
    EXPECT_THAT(file, HasSubstr("[Tg:] UI; [Tp:] Warning; [M:] value 3\n"));
    EXPECT_THAT(file, HasSubstr("[Tg:] System; [Tp:] Error; [M:] engine trouble\nContext: \n"));
}

TEST_F(LogFacadeTest, SwitchingFileLoggingOffReturnsToTheSettingsHandlers) {
    Engine::Prefs::SetString("FileLogTags", "UI");
    Engine::Prefs::SetString("FileLogTypes", "Log");
    Log::SetOverrideFileLoggingEnabled(true);
    Log::SetOverrideFileLoggingEnabled(false);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Engine::Prefs::GetInt("EnableFileLogging", -1), 0);
    Log::Trace(LogTag::UI, "back on the platform log");
    EXPECT_THAT(LoggedTexts(), ElementsAre("UI: back on the platform log"));
}

TEST_F(LogFacadeTest, SwitchingFileLoggingOnTwiceStartsTwoFiles) {
    Log::SetOverrideFileLoggingEnabled(true);
    // File names carry the second, so without this step both handlers would share one file and the
    // count would be 1.
    clock().Advance(1);
    Log::SetOverrideFileLoggingEnabled(true);
    EXPECT_EQ(Testing::LogFilesIn(dataDir()).size(), 2u);
}

TEST_F(LogFacadeTest, PlatformLinesComeBackToTheFileUnderTagSystemOnly) {
    // With both handlers active, the line reaches the file directly and again as an echo of the
    // platform log. The echo is tagged System and keeps the platform's "UI: " prefix in its text.
    // It is not sent back to the platform, which holds the line just once.
    Settings().BuildHandlers = {HandlerType::FileHandler, HandlerType::PlatformHandler};
    Log::TraceWarning(LogTag::UI, "twice");
    EXPECT_THAT(LoggedTexts(), ElementsAre("UI: twice"));
    const std::string file = OnlyLogFile();
    EXPECT_THAT(file, HasSubstr("[Tg:] UI; [Tp:] Warning; [M:] twice\n"));
    EXPECT_THAT(file, HasSubstr("[Tg:] System; [Tp:] Warning; [M:] UI: twice\nContext: \n"));
}

TEST_F(LogFacadeTest, SystemOverrideSwitchesThePlatformOutputOnADeviceOnly) {
    Engine::Prefs::SetInt("EnableSystemLogging", 1);
    // The stored 1 takes effect only when this first line sets the logger up.
    Log::Trace(LogTag::UI, "sets up");
    EXPECT_TRUE(Log::OverrideSystemLoggingEnabled());
    EXPECT_TRUE(Engine::Debug::OutputEnabled());
    Log::SetOverrideSystemLoggingEnabled(false);
    EXPECT_FALSE(Engine::Debug::OutputEnabled());
    EXPECT_EQ(Engine::Prefs::GetInt("EnableSystemLogging", -1), 0);

    Log::ResetState();
    // Removing the key shows what set-up stores by itself when nothing is there.
    Engine::Prefs::DeleteKey("EnableSystemLogging");
    Engine::Application::SetEditor(true);
    Log::Trace(LogTag::UI, "sets up in the editor");
    EXPECT_EQ(Engine::Prefs::GetInt("EnableSystemLogging", -1), 1);
    // In the editor the preference is written as 1, yet the override stays off and the platform
    // output is not switched on.
    EXPECT_FALSE(Log::OverrideSystemLoggingEnabled());
    EXPECT_FALSE(Engine::Debug::OutputEnabled());
}

TEST_F(LogFacadeTest, NamesOfTagsAndLevels) {
    EXPECT_EQ(Log::GetTagString(LogTag::Maraphon), "Maraphon");
    // The texts match the enumerators letter for letter. Stored filters hold these names and
    // unknown ones are skipped on loading, so renaming an enumerator would drop it from filters
    // already saved.
    EXPECT_EQ(Log::GetTagString(LogTag::LimitedPlacemets), "LimitedPlacemets");
    EXPECT_EQ(Log::GetTagString(LogTag::Map), "Map");
    EXPECT_EQ(static_cast<int>(LogTag::Map), 50);
    // 51 entries with Map at 50 fit a numbering from 0 to 50; a new tag changes this count.
    EXPECT_EQ(EnumEntries<LogTag>().size(), 51u);
    EXPECT_EQ(Log::GetTypeString(LogSeverity::Exception), "Exception");
    EXPECT_EQ(static_cast<int>(LogSeverity::Exception), 4);
}

}  // namespace
