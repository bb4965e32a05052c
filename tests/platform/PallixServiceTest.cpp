/*
 * Checks that the service answers 0 until its time is marked as known, then follows the engine
 * clock.
 */
#include "platform/PallixService.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {

using Pallix::PallixService;

class PallixServiceTest : public Testing::EngineTest {
protected:
    // The instance outlives each test, so it is reset on both sides.
    PallixServiceTest() { service.Reset(); }
    ~PallixServiceTest() override { service.Reset(); }

    PallixService& service = PallixService::getInstance();
};

TEST_F(PallixServiceTest, AnswersZeroUntilItKnowsTheTimeThenTheEngineClockInWholeSeconds) {
    clock().Set(1'700'000'123.9);
    EXPECT_EQ(service.ServerTime(), 0);

    service.SetServerTimeKnown(true);
    EXPECT_EQ(service.ServerTime(), 1'700'000'123);
    // 123.9 + 0.2 is 124.1, so the whole second moves on.
    clock().Advance(0.2);
    EXPECT_EQ(service.ServerTime(), 1'700'000'124);

    service.Reset();
    EXPECT_EQ(service.ServerTime(), 0);
}

}  // namespace
