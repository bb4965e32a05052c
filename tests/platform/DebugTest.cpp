/*
 * Checks the platform log: each message goes to the registered callbacks with its level, and to
 * standard error when output is switched on. The fixture registers a callback that collects
 * messages and turns output off; both are global state, undone in its destructor. The later tests
 * cover callbacks that remove others, log again or throw while a message is being dispatched.
 */
#include "platform/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::LogType;
namespace Debug = Engine::Debug;

struct Message {
    std::string text;
    std::string stackTrace;
    LogType type;
};

// Captures the platform log for one test and restores the output switch.
class DebugTest : public ::testing::Test {
protected:
    // The switch is read in the initializer list, before the body turns it off; read later, the
    // saved value would be false whatever it had been.
    DebugTest() : wasEnabled_(Debug::OutputEnabled()) {
        Debug::SetOutputEnabled(false);
        token_ = Debug::AddCallback([this](const std::string& text, const std::string& trace, LogType type) {
            received_.push_back({text, trace, type});
        });
    }
    ~DebugTest() override {
        // The callback captures this, so it must be gone before the fixture is.
        Debug::RemoveCallback(token_);
        Debug::SetOutputEnabled(wasEnabled_);
    }

    std::vector<Message> received_;
    int token_ = 0;

private:
    bool wasEnabled_;
};

TEST(LogTypeTest, LevelsKeepTheEngineNumbering) {
    EXPECT_EQ(static_cast<int>(LogType::Error), 0);
    EXPECT_EQ(static_cast<int>(LogType::Assert), 1);
    EXPECT_EQ(static_cast<int>(LogType::Warning), 2);
    EXPECT_EQ(static_cast<int>(LogType::Log), 3);
    EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
}

TEST_F(DebugTest, EveryFormReachesTheCallbackWithItsLevel) {
    Debug::Log("plain");
    Debug::LogWarning("warned");
    Debug::LogError("failed");
    Debug::LogException("thrown");
    Debug::Log(LogType::Assert, "typed");
    // A tag is joined to the text with a colon and a space, giving "Window: tagged".
    Debug::Log(LogType::Warning, "Window", "tagged");

    const std::vector<std::pair<std::string, LogType>> expected = {
        {"plain", LogType::Log},         {"warned", LogType::Warning},       {"failed", LogType::Error},
        {"thrown", LogType::Exception},  {"typed", LogType::Assert},        {"Window: tagged", LogType::Warning},
    };
    // ASSERT, because the loop indexes received_ by the expected count.
    ASSERT_EQ(received_.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(received_[i].text, expected[i].first) << i;
        EXPECT_EQ(received_[i].type, expected[i].second) << i;
        EXPECT_EQ(received_[i].stackTrace, "") << i;
    }
}

TEST_F(DebugTest, OutputSwitchGovernsStandardErrorButNotCallbacks) {
    ::testing::internal::CaptureStderr();
    Debug::Log("silent");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    Debug::SetOutputEnabled(true);
    EXPECT_TRUE(Debug::OutputEnabled());
    ::testing::internal::CaptureStderr();
    Debug::Log("shown");
    Debug::LogError("broken");
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("shown\n"), std::string::npos);
    // Errors are written with a level prefix, and the callback still gets the bare text.
    EXPECT_NE(written.find("Error: broken\n"), std::string::npos);

    // Three messages, since the one logged with output off reached the callback too.
    ASSERT_EQ(received_.size(), 3u);
    EXPECT_EQ(received_[0].text, "silent");
}

TEST_F(DebugTest, RemovedCallbackHearsNothingMore) {
    // The destructor removes the same token again, so removing one twice has to be harmless.
    Debug::RemoveCallback(token_);
    Debug::Log("after removal");
    EXPECT_TRUE(received_.empty());
}

TEST_F(DebugTest, CallbackMayRemoveAnotherDuringDispatch) {
    int laterCalls = 0;
    // Declared ahead and captured by reference, because the remover is registered first and the
    // second token does not exist yet. A callback removed during a dispatch is skipped in that
    // same dispatch.
    int later = 0;
    const int remover = Debug::AddCallback([&](const std::string&, const std::string&, LogType) {
        Debug::RemoveCallback(later);
    });
    later = Debug::AddCallback([&](const std::string&, const std::string&, LogType) { ++laterCalls; });
    Debug::Log("once");
    Debug::RemoveCallback(remover);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(received_.size(), 1u);
}

TEST_F(DebugTest, CallbackThatLogsDoesNotRecurse) {
    Debug::SetOutputEnabled(true);
    const int echo = Debug::AddCallback([](const std::string& text, const std::string&, LogType) {
        Debug::Log("echo of " + text);
    });
    ::testing::internal::CaptureStderr();
    Debug::Log("first");
    const std::string written = ::testing::internal::GetCapturedStderr();
    // Removed before the assertions, so a failing ASSERT cannot leave it registered for later
    // tests.
    Debug::RemoveCallback(echo);

    // The nested line is written out once, but not dispatched again.
    EXPECT_NE(written.find("echo of first\n"), std::string::npos);
    EXPECT_EQ(written.find("echo of echo"), std::string::npos);
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].text, "first");
}

TEST_F(DebugTest, ThrowingCallbackLeavesTheLogWorking) {
    const int thrower = Debug::AddCallback([](const std::string&, const std::string&, LogType) {
        throw std::runtime_error("callback failed");
    });
    EXPECT_THROW(Debug::Log("first"), std::runtime_error);
    // The thrower has to go first, or the second message would throw as well. That message
    // arriving shows that the exception did not leave the log believing a dispatch was still
    // running, which would have kept it from the callbacks.
    Debug::RemoveCallback(thrower);
    Debug::Log("second");
    ASSERT_EQ(received_.size(), 2u);
    EXPECT_EQ(received_[1].text, "second");
}

}  // namespace
