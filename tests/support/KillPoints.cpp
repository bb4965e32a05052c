/*
 * Repeats an act in a forked child, killing it one disk step later each time, and checks in the
 * parent what the kill left behind.
 */
#include "tests/support/KillPoints.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string_view>

#include "platform/Files.h"

namespace Testing {

void ForEachKillPoint(int steps, const std::function<void()>& prepare, const KilledAct& act,
                      const std::function<bool(int step)>& done) {
    // The fast style forks without running the test program anew, so the child inherits what
    // prepare set up.
    GTEST_FLAG_SET(death_test_style, "fast");
    bool whole = false, none = false;
    for (int kill = 1; kill <= steps; ++kill) {
        prepare();
        EXPECT_EXIT(
            {
                int step = 0;
                act([&step, kill] {
                    Engine::Files::SetFaultInjector([&step, kill](std::string_view) {
                        // SIGKILL cannot be caught, so no destructor or buffered write runs after
                        // it.
                        if (++step == kill) std::raise(SIGKILL);
                        return false;
                    });
                });
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        (done(kill) ? whole : none) = true;
    }
    EXPECT_TRUE(whole && none) << "the kills fell before and after the save";
}

}  // namespace Testing
