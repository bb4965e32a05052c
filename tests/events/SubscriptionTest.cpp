/*
 * Treats a subscription as the owner of its listing and checks when that listing ends: at scope
 * end, on reset, on being assigned over, or with its bus. Results are read from the call log, the
 * Ping count and the subscription's own truth value. That value is false once the listing has been
 * reset or moved away, or its bus has ended.
 */
#include "events/Subscription.h"

#include <memory>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/EventManager.h"
#include "tests/events/BusProbe.h"

namespace Testing {
namespace {

using Quenzal::Events::EventManager;
using Quenzal::Events::Subscription;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// --- Ownership ------------------------------------------------------------

TEST_F(EventBusTest, ASubscriptionEndsWhenItGoes) {
    Listener& a = Make("A");
    Listed("B");
    {
        // Listed after B, so the first fire logs B and A. Leaving the scope marks the entry, and
        // the second fire logs B alone and removes it, which leaves a count of one.
        const Subscription scoped = EventManager::Subscribe<Ping>(&a, &Listener::OnPing);
        FirePing();
    }
    FirePing();

    EXPECT_THAT(log, ElementsAre("B", "A", "B"));
    EXPECT_EQ(PingCount(), 1u);
}

TEST_F(EventBusTest, MovingHandsTheListingOnAndKeepsItOnce) {
    Listener& a = Listed("A");
    Subscription moved = std::move(a.ping);
    a.ping.Reset();  // the moved-from one holds nothing
    Subscription assigned;
    // The listing has passed through three holders but is still one entry. Only the last holder
    // can end it, so resetting the moved-from member above did no harm.
    assigned = std::move(moved);
    FirePing();

    EXPECT_THAT(log, ElementsAre("A"));
    EXPECT_FALSE(a.ping);
    EXPECT_FALSE(moved);
    EXPECT_TRUE(assigned);

    assigned.Reset();
    FirePing();
    EXPECT_THAT(log, ElementsAre("A"));
}

TEST_F(EventBusTest, AssigningOverALiveSubscriptionEndsTheOldListing) {
    Listener& a = Listed("A");
    Listener& b = Make("B");

    // The member of A now holds B's listing. The assignment ends A's old one, which the dispatch
    // then skips and removes.
    a.ping = EventManager::Subscribe<Ping>(&b, &Listener::OnPing);
    FirePing();

    EXPECT_THAT(log, ElementsAre("B"));
    EXPECT_EQ(PingCount(), 1u);
}

TEST_F(EventBusTest, ResubscribingIntoTheSameMemberKeepsTheListingAndItsPlace) {
    Listener& a = Listed("A");
    Listed("B");
    // The new subscription is made before the member lets go of the old one, so the shared listing
    // always has a holder and is neither marked nor moved behind B.
    a.Subscribe();
    FirePing();

    EXPECT_THAT(log, ElementsAre("A", "B"));
    EXPECT_EQ(PingCount(), 2u);
}

TEST_F(EventBusTest, ResetEndsTheListingOnceAndLeavesAnEmptySubscription) {
    Listener& a = Listed("A");
    a.Unsubscribe();
    a.Unsubscribe();
    FirePing();

    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(a.ping);
}

TEST_F(EventBusTest, ACopyStartsEmptyAndLeavesTheOriginalListed) {
    Listener& a = Listed("A");
    {
        // A copy takes no share in the listing, so its end at the close of this scope cannot
        // unsubscribe the original.
        const Subscription copy(a.ping);
        EXPECT_FALSE(copy);
    }
    FirePing();

    EXPECT_THAT(log, ElementsAre("A"));
}

TEST_F(EventBusTest, ANullWatcherGivesAnEmptySubscription) {
    const Subscription none = EventManager::Subscribe<Ping>(static_cast<Listener*>(nullptr), &Listener::OnPing);

    EXPECT_FALSE(none);
    EXPECT_EQ(PingCount(), 0u);
}

// --- Outliving the bus --------------------------------------------------------

TEST_F(EventBusTest, ASubscriptionThatOutlivesItsBusDoesNothingAndCreatesNothing) {
    Listener& a = Listed("A");
    EventManager::Reset();

    EXPECT_FALSE(a.ping);
    a.Unsubscribe();

    EXPECT_FALSE(EventManager::Exists());
}

TEST_F(EventBusTest, ASubscriptionOfAnEndedBusLeavesTheNewBusAlone) {
    Listener& a = Listed("A");
    // Keeps the subscription from the ended bus apart, so that the member can take a new one for
    // the same object and method.
    Subscription old = std::move(a.ping);
    EventManager::Reset();
    a.Subscribe();

    // The new bus lists an equal pair, which must not be mistaken for the one this subscription
    // held.
    old.Reset();
    FirePing();

    EXPECT_THAT(log, ElementsAre("A"));
}

TEST_F(EventBusTest, SubscriptionsHeldPastTheEndOfTheEngineDoNothing) {
    Listener& a = Listed("A");
    Restart();

    a.Unsubscribe();

    EXPECT_FALSE(EventManager::Exists());
}

// --- Ending inside a dispatch ----------------------------------------------------

TEST_F(EventBusTest, ASubscriptionEndedInsideADispatchIsSkippedByIt) {
    struct Case {
        const char* name;
        bool freeTheListener;  // the listener goes with its subscription
    };
    for (const Case& c : {Case{"reset", false}, Case{"freed", true}}) {
        SCOPED_TRACE(c.name);
        // Listeners of the first round stay alive in the fixture, and their callbacks refer to
        // locals of that round. On a new bus they are no longer listed, so they cannot be called.
        EventManager::Reset();  // each case on a bus of its own
        log.clear();
        Listener& a = Listed("A");
        // Held here and not by the fixture, so that the action can free it. Its destructor ends
        // the subscription, and the walk must then pass the entry without touching the freed
        // listener.
        auto c2 = std::make_unique<Listener>("C", log);
        c2->Subscribe();
        Listed("D");
        a.during = [&] {
            if (c.freeTheListener)
                c2.reset();
            else
                c2->Unsubscribe();
        };

        FirePing();

        EXPECT_THAT(log, ElementsAre("A", "D"));
        EXPECT_EQ(PingCount(), 2u);
    }
}

TEST_F(EventBusTest, AnActionThatEndsItsOwnSubscriptionCompletesItsCall) {
    Listener& a = Listed("A");
    Listed("B");
    a.during = [&] {
        // Only marks the entry, so the running call goes on to log "A done". The second fire then
        // reaches B alone.
        a.Unsubscribe();
        log.push_back("A done");
    };

    FirePing();
    FirePing();

    EXPECT_THAT(log, ElementsAre("A", "A done", "B", "B"));
}

}  // namespace
}  // namespace Testing
