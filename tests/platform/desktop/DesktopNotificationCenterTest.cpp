/*
 * Schedules notifications, moves the virtual clock and pumps the center, then reads the log and
 * the arguments the replaced notify-send received.
 */
#include "platform/desktop/DesktopNotificationCenter.h"

#include <gtest/gtest.h>

#include "tests/platform/desktop/FakeProgram.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

// The center on the virtual clock, with notify-send replaced.
class DesktopNotificationCenterTest : public EngineTest {
protected:
    FakeProgram notifySend{dataDir(), "notify-send"};
    Engine::Desktop::DesktopNotificationCenter center;
};

TEST_F(DesktopNotificationCenterTest, ALaterNotificationOfAnIdTakesThePlaceOfThePendingOne) {
    center.Add({.id = 1, .title = "first", .body = "body", .delaySeconds = 60});
    center.Add({.id = 1, .title = "-Lives are full!", .body = "Come back; $(rm -rf x)", .delaySeconds = 120});
    // At 119 seconds the first notification's 60 have long passed, so it would show here if the
    // second had not replaced it.
    clock().Advance(119);
    center.Pump();
    EXPECT_FALSE(LoggedContaining("Notification 1: "));
    clock().Advance(1);
    center.Pump();
    EXPECT_TRUE(LoggedContaining("Notification 1: -Lives are full!"));
    EXPECT_FALSE(LoggedContaining("Notification 1: first"));
    // Three arguments arrive, each closed by a bar. The "--" keeps a title starting with a dash
    // from being read as an option, and the unexpanded $(...) shows that no shell ran it.
    EXPECT_EQ(notifySend.Heard(), "3|--|-Lives are full!|Come back; $(rm -rf x)|");
}

TEST_F(DesktopNotificationCenterTest, ATakenBackNotificationIsNeverShown) {
    center.Add({.id = 2, .title = "daily", .body = "body", .delaySeconds = 10});
    center.Remove(2);
    clock().Advance(3600);
    center.Pump();
    EXPECT_FALSE(LoggedContaining("Notification 2: "));
    EXPECT_FALSE(notifySend.WasRun());
}

}  // namespace
}  // namespace Testing
