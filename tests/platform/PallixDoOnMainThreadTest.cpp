/*
 * Queues actions from a second thread and checks that they wait for the next frame, then run in
 * order on the thread that drives the engine.
 */
#include "platform/PallixDoOnMainThread.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

class PallixDoOnMainThreadTest : public EngineTest {};

TEST_F(PallixDoOnMainThreadTest, ActionsFromOtherThreadsRunInOrderOnTheMainThreadInTheNextFrame) {
    auto& dispatcher = Pallix::PallixDoOnMainThread::Ensure();
    EXPECT_EQ(&Pallix::PallixDoOnMainThread::Ensure(), &dispatcher);
    const auto main = std::this_thread::get_id();
    std::vector<int> ran;
    bool onMain = true;
    std::thread other([&] {
        for (int i = 0; i < 3; ++i)
            dispatcher.Add([&, i] {
                ran.push_back(i);
                onMain = onMain && std::this_thread::get_id() == main;
                // Added while running: the next frame's.
                if (i == 2) dispatcher.Add([&] { ran.push_back(9); });
            });
    });
    // Joining first gives the empty check its meaning: the three Add calls have returned and still
    // nothing has run. It also keeps the two threads from touching ran at once.
    other.join();
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(onMain);
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 9}));
}

}  // namespace
}  // namespace Testing
