/*
 * Calls the trace handlers directly, without going through the logger's own set-up, and compares
 * the lines the fixture captured from the platform log. Each test builds its own handlers, so the
 * captured lines come from that test's calls alone. Display names and hierarchy paths are checked
 * as plain return values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/logging/CompositeTraceHandler.h"
#include "core/logging/EmptyTraceHandler.h"
#include "core/logging/FileTraceHandler.h"
#include "core/logging/LogHelpers.h"
#include "core/logging/PlatformTraceHandler.h"
#include "platform/GameObject.h"
#include "tests/core/logging/LoggingTest.h"

namespace {

using namespace Quenzal::Utils;
using namespace Quenzal::Utils::Logger;
using testing::ElementsAre;

class TraceHandlersTest : public Testing::LoggingTest {};

TEST_F(TraceHandlersTest, PlatformHandlerTagsLinesAndDropsTheSystemTag) {
    PlatformTraceHandler handler;
    handler.Trace(LogTag::None, LogSeverity::Log, "untagged");
    // The tag None shows up as a prefix here but not on the plain Log line above, so the prefix
    // depends on the severity as well as the tag.
    handler.Trace(LogTag::None, LogSeverity::Warning, "tagged None");
    handler.Trace(LogTag::Audio, LogSeverity::Log, nullptr, "tagged Audio");
    // This line leaves no entry, which is why four calls give three texts.
    handler.Trace(LogTag::System, LogSeverity::Error, "never sent back");
    EXPECT_THAT(LoggedTexts(), ElementsAre("untagged", "None: tagged None", "Audio: tagged Audio"));
    EXPECT_EQ(Logged()[1].type, Engine::LogType::Warning);
}

TEST_F(TraceHandlersTest, CompositeHandsEachLineToEveryMemberInOrder) {
    // The empty handler sits in the middle to show that it neither adds a line nor keeps the third
    // member from getting it: one trace, two lines.
    CompositeTraceHandler handler({std::make_shared<PlatformTraceHandler>(), std::make_shared<EmptyTraceHandler>(),
                                   std::make_shared<PlatformTraceHandler>()});
    handler.Init();
    handler.Trace(LogTag::UI, LogSeverity::Warning, "fan out");
    EXPECT_THAT(LoggedTexts(), ElementsAre("UI: fan out", "UI: fan out"));
}

TEST_F(TraceHandlersTest, DisplayNames) {
    CompositeTraceHandler composite({std::make_shared<FileTraceHandler>(), std::make_shared<PlatformTraceHandler>()});
    EXPECT_EQ(composite.DisplayName(), "[FileLogger, PlatformLogger]");
    EXPECT_EQ(EmptyTraceHandler().DisplayName(), "Quenzal.Utils.Logger.EmptyTraceHandler");
}

TEST_F(TraceHandlersTest, HierarchyPathOfASceneObject) {
    auto top = Engine::GameObject::Create("A");
    auto child = Engine::GameObject::Create("B", top.get());
    EXPECT_EQ(Tovask::Helpers::LogHelpers::GetFullHierarchyPath(child.get()), "/A/B");
    EXPECT_EQ(Tovask::Helpers::LogHelpers::GetFullHierarchyPath(top.get()), "/A");
    // A null object gives an empty path, not a lone slash.
    EXPECT_EQ(Tovask::Helpers::LogHelpers::GetFullHierarchyPath(static_cast<const Engine::GameObject*>(nullptr)), "");
}

}  // namespace
