/*
 * Pins down how the bus keeps its list of actions per event type and walks it during a dispatch.
 * An unsubscribe only marks an entry, and marked entries are skipped until the end of an outermost
 * dispatch removes them. The call log therefore shows who was called, while the Ping count still
 * includes entries waiting for removal. The later cases change the list, fire again or throw from
 * inside an action.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/EventHelper.h"
#include "events/EventManager.h"
#include "platform/SceneManager.h"
#include "tests/events/BusProbe.h"

namespace Testing {
namespace {

using Quenzal::Events::EventManager;
using Quenzal::Events::Subscription;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// --- Creation -------------------------------------------------------------

TEST_F(EventBusTest, UnsubscribeBeforeAnyUseCreatesNothing) {
    // The listener's subscription is still empty, so resetting it has nothing to end and must not
    // bring the bus into being.
    Listener& a = Make("A");
    a.Unsubscribe();

    EXPECT_FALSE(EventManager::Exists());
    EXPECT_EQ(Engine::FindObjectByName(Quenzal::Events::EventHelper::ObjectName), nullptr);
}

TEST_F(EventBusTest, FireWithoutSubscribersCreatesTheListAndTheHelper) {
    FirePing();

    // Asked of the map directly, because PingCount gives 0 for a missing list as well as for an
    // empty one.
    EXPECT_TRUE(EventManager::Instance().Handlers().contains(typeid(Ping)));
    EXPECT_EQ(PingCount(), 0u);
    EXPECT_NE(Engine::FindObjectByName(Quenzal::Events::EventHelper::ObjectName), nullptr);
}

// Each type's list is found again once the bus it came from is emptied or
// replaced, whatever a dispatch found before.
TEST_F(EventBusTest, AClearedOrNewBusStartsWithEmptyLists) {
    Listed("before");
    FirePing();
    // The first listener still holds its subscription, yet it is not called again. Of the five
    // fires in this case, the one after the clear and the one after the reset find empty lists,
    // which leaves three log entries.
    EventManager::Instance().ClearHandlers();
    FirePing();
    Listed("after clear");
    FirePing();

    EventManager::Reset();
    FirePing();
    Listed("on the new bus");
    FirePing();

    EXPECT_THAT(log, ElementsAre("before", "after clear", "on the new bus"));
}

// --- Identity -------------------------------------------------------------

TEST_F(EventBusTest, ActionsRunInSubscriptionOrderOncePerDispatch) {
    Listener& b = Listed("B");
    Listed("A");
    // The pair of object and method is already listed, so no entry is added and B keeps its place
    // before A.
    b.Subscribe();  // the same subscription again

    FirePing();

    EXPECT_THAT(log, ElementsAre("B", "A"));
    EXPECT_EQ(PingCount(), 2u);
}

TEST_F(EventBusTest, SubscriptionIsThePairOfObjectAndMethod) {
    Listener& a = Listed("A");
    Listed("B");
    // Kept in a variable because a discarded subscription would end its listing at once. The list
    // is now A, B, A&, and dropping the first leaves B, A&.
    const Subscription byRef = EventManager::Subscribe<Ping>(&a, &Listener::OnPingByRef);

    a.Unsubscribe();  // the other method of the same object stays
    FirePing();

    EXPECT_THAT(log, ElementsAre("B", "A&"));
}

struct Base {
    virtual ~Base() = default;
    virtual void OnPing(Ping) = 0;
};
// Has a virtual function and a field, so it takes up room ahead of Base inside Derived.
struct Mixin {
    virtual ~Mixin() = default;
    int padding = 0;
};
// With Base in second place, a Base pointer to a Derived holds a different address from the
// Derived pointer.
struct Derived : Mixin, Base {
    explicit Derived(CallLog& log) : log(&log) {}
    void OnPing(Ping) override { log->push_back("derived"); }
    CallLog* log;
};

TEST_F(EventBusTest, TheSameObjectThroughAnotherBasePointerIsTheSameListingEndedByItsLastHolder) {
    Derived d(log);
    Subscription viaDerived = EventManager::Subscribe<Ping>(&d, &Base::OnPing);
    // Adds a second holder, not a second entry, so the first fire logs once. The listing outlives
    // the first reset, giving the second log entry, and ends with the second reset, so the third
    // fire logs nothing.
    Subscription viaBase = EventManager::Subscribe<Ping>(static_cast<Base*>(&d), &Base::OnPing);
    FirePing();
    viaDerived.Reset();
    FirePing();
    viaBase.Reset();
    FirePing();

    EXPECT_THAT(log, ElementsAre("derived", "derived"));
}

// --- Deferred removal -------------------------------------------------------

TEST_F(EventBusTest, UnsubscribeOnlyMarksUntilTheNextDispatchEnds) {
    Listener& a = Listed("A");
    a.Unsubscribe();
    EXPECT_EQ(PingCount(), 1u);

    FirePing();

    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(PingCount(), 0u);
}

TEST_F(EventBusTest, ResubscribingAPendingActionKeepsItsPlace) {
    Listener& a = Listed("A");
    Listed("B");
    a.Unsubscribe();
    a.Unsubscribe();
    // No dispatch has run since the removal was marked, so the entry is still in the list.
    // Subscribing clears the mark, however often it was set, and A stays ahead of B.
    a.Subscribe();

    FirePing();

    EXPECT_THAT(log, ElementsAre("A", "B"));
}

TEST_F(EventBusTest, ResubscribingAfterTheCleanUpAppends) {
    Listener& a = Listed("A");
    Listed("B");
    a.Unsubscribe();
    FirePing();  // cleans up at its end
    // The entry was removed by the dispatch above, so this one goes to the end: the first fire
    // logs B, the second B and then A.
    a.Subscribe();
    FirePing();

    EXPECT_THAT(log, ElementsAre("B", "B", "A"));
}

// --- Re-entrancy ------------------------------------------------------------

TEST_F(EventBusTest, AnActionUnsubscribedDuringTheDispatchBeforeItsTurnIsSkipped) {
    Listed("A");
    Listener& b = Listed("B");
    Listener& c = Listed("C");
    // The mark is checked when the walk reaches an entry, not when the dispatch starts, so C is
    // skipped although it was listed at the start. The end of the dispatch then removes it,
    // leaving two.
    b.during = [&] { c.Unsubscribe(); };

    FirePing();

    EXPECT_THAT(log, ElementsAre("A", "B"));
    EXPECT_EQ(PingCount(), 2u);
}

TEST_F(EventBusTest, AnActionSubscribedDuringTheDispatchRunsLastInIt) {
    Listener& a = Listed("A");
    Listed("B");
    Listener& d = Make("D");
    a.during = [&] {
        a.during = nullptr;
        d.Subscribe();
    };

    // The walk also reaches entries appended while it runs, so D is called by this same dispatch.
    FirePing();

    EXPECT_THAT(log, ElementsAre("A", "B", "D"));
}

TEST_F(EventBusTest, ACancelledRemovalIsCalledWhenTheWalkReachesIt) {
    Listener& a = Listed("A");
    Listener& b = Listed("B");
    a.during = [&] {
        b.Unsubscribe();
        b.Subscribe();
    };

    FirePing();

    EXPECT_THAT(log, ElementsAre("A", "B"));
    EXPECT_EQ(PingCount(), 2u);
}

TEST_F(EventBusTest, ANestedDispatchWalksTheWholeListAndTheOuterOneGoesOn) {
    Listener& a = Listed("A");
    Listed("B");
    Listed("C");
    a.during = [&] {
        // Without this the nested dispatch would call A again, which would fire again without end.
        // Marked, A is skipped inside, so the nested walk logs B and C before the outer one goes
        // on to log them too.
        a.Unsubscribe();
        FirePing();
        EXPECT_EQ(PingCount(), 3u) << "nothing is removed while the outer walk runs";
    };

    FirePing();

    EXPECT_THAT(log, ElementsAre("A", "B", "C", "B", "C"));
    EXPECT_EQ(PingCount(), 2u);
}

TEST_F(EventBusTest, ADispatchOfAnotherTypeInsideAnActionUsesItsOwnList) {
    Listener& a = Listed("A");
    Listener& b = Listed("B");
    a.during = [&] { EventManager::Fire(Pong{}); };
    const Subscription pong = EventManager::Subscribe<Pong>(&b, &Listener::OnPong);

    FirePing();

    EXPECT_THAT(log, ElementsAre("A", "B:pong", "B"));
}

TEST_F(EventBusTest, AThrowingActionEndsTheDispatchAndLaterCleanUpsStillApply) {
    Listener& a = Listed("A");
    Listener& b = Listed("B");
    a.during = [&] {
        // B is marked before the throw, and the exception leaves the dispatch without a clean-up,
        // so both entries are still counted.
        b.Unsubscribe();
        throw std::runtime_error("listener failed");
    };

    EXPECT_THROW(FirePing(), std::runtime_error);
    EXPECT_EQ(PingCount(), 2u) << "the pending removal waits for the next clean-up";

    a.during = nullptr;
    // Must count as an outermost dispatch in spite of the earlier throw, or its clean-up would not
    // run. It calls A, skips B and leaves one entry.
    FirePing();

    EXPECT_THAT(log, ElementsAre("A", "A"));
    EXPECT_EQ(PingCount(), 1u);
}

TEST_F(EventBusTest, EachActionGetsItsOwnCopyOfThePayload) {
    struct Mutator {
        // Takes the payload by value and changes it. From 41 both objects see 42; with one shared
        // payload the second would see 43.
        void OnPing(Ping p) {
            p.value += 1;
            seen.push_back(p.value);
        }
        std::vector<int> seen;
    } first, second;
    const Subscription toFirst = EventManager::Subscribe<Ping>(&first, &Mutator::OnPing);
    const Subscription toSecond = EventManager::Subscribe<Ping>(&second, &Mutator::OnPing);

    EventManager::Fire(Ping{41});

    EXPECT_THAT(first.seen, ElementsAre(42));
    EXPECT_THAT(second.seen, ElementsAre(42));
}

}  // namespace
}  // namespace Testing
