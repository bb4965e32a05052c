/*
 * Checks that an outlet keeps its first implementation and logs an error when a different one is
 * set, while setting the same one again or going through null is accepted.
 */
#include <gtest/gtest.h>

#include "state/links/Outlet.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

struct IProbe {
    virtual ~IProbe() = default;
};
struct Probe : IProbe {};

using ProbeOutlet = Velmoran::State::Outlet<IProbe>;

class OutletTest : public EngineTest {
protected:
    // The binding is static and outlives the test, so it is cleared before the probes it may point
    // at are destroyed.
    ~OutletTest() override { ProbeOutlet::Set(nullptr); }
    Probe first, second;
};

TEST_F(OutletTest, ASecondImplementationIsRefusedWithAnErrorAndTheFirstStays) {
    ProbeOutlet::Set(&first);
    ProbeOutlet::Set(&second);
    EXPECT_EQ(ProbeOutlet::Get(), &first);
    EXPECT_EQ(ErrorsLogged("Outlet IProbe: an implementation is bound already"), 1u);
}

TEST_F(OutletTest, TheSameImplementationAgainOrOneAfterNullIsNoFault) {
    ProbeOutlet::Set(&first);
    ProbeOutlet::Set(&first);
    ProbeOutlet::Set(nullptr);
    EXPECT_EQ(ProbeOutlet::Get(), nullptr);
    ProbeOutlet::Set(&second);
    EXPECT_EQ(ProbeOutlet::Get(), &second);
    EXPECT_EQ(ErrorsLogged("Outlet"), 0u);
}

}  // namespace
}  // namespace Testing
