/*
 * Drives the object that looks after the event bus through frames, scene loads and engine
 * restarts, and checks which listings survive. Cases subscribe plain listeners and scene
 * components, let the engine run, then read the shared call log or the number of Ping listings.
 * The helper object appears with the first subscribe or fire, so a case must use the bus before it
 * asks for the helper. A destroyed component stops being called at once, but its listing goes only
 * when the component is freed or a scene load clears it.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/EventHelper.h"
#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "tests/events/BusProbe.h"

namespace Testing {
namespace {

using Quenzal::Events::EventHelper;
using Quenzal::Events::EventManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EventHelperTest : public EventBusTest {
protected:
    EventHelperTest() {
        Engine::SceneManager::Register("Next", 1, [](Engine::Scene&) {});
    }

    // Needs a bus already in use: before the first subscribe or fire there is no object of that
    // name to find. The lookup is done anew at each call, so nothing is cached across scene loads.
    static EventHelper& Helper() {
        Engine::GameObject* object = Engine::FindObjectByName(EventHelper::ObjectName);
        return *object->GetComponent<EventHelper>();
    }
    // Two frames run after the request, so the checks that follow see the state after the load and
    // not the state at the call.
    void LoadScene(Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single) {
        Engine::SceneManager::LoadScene("Next", mode);
        Frames(2);
    }
    // The returned reference owns nothing. It is good until the object is destroyed and the
    // engine, or the last other holder, lets the component go.
    ListenerComponent& MakeComponent(const std::string& name, Engine::GameObject* parent = nullptr) {
        auto object = Engine::GameObject::Create(name, parent);
        auto& component = object->AddComponent<ListenerComponent>();
        component.Init(name, log);
        return component;
    }
};

// --- Periodic sweep ---------------------------------------------------------

TEST_F(EventHelperTest, SweepRunsOnceTheTimerIsPastTenSecondsAndThatFrameAddsNoTime) {
    Listener& a = Listed("A");
    a.Unsubscribe();

    // The timer is compared before the frame's time is added. Frame 21 starts at 10.0, which is
    // not past ten, so it only adds 0.5 and leaves 10.5 with the ended listing still there.
    Frames(21, 0.5);
    EXPECT_FLOAT_EQ(Helper().CleanupTimer(), 10.5f);
    EXPECT_EQ(PingCount(), 1u) << "exactly 10 s does not sweep";

    // This frame starts at 10.5, so it sweeps and puts the timer back to zero without adding its
    // own 0.5.
    Frames(1, 0.5);  // frame 22
    EXPECT_EQ(PingCount(), 0u);
    EXPECT_FLOAT_EQ(Helper().CleanupTimer(), 0.0f);

    // A second round shows the same period: from zero, 21 frames reach 10.5 again and the one
    // after them sweeps.
    a.Subscribe();
    a.Unsubscribe();
    Frames(21, 0.5);
    EXPECT_EQ(PingCount(), 1u);
    Frames(1, 0.5);  // frame 44
    EXPECT_EQ(PingCount(), 0u);
}

TEST_F(EventHelperTest, TheSweepTimerStandsStillWhileTimeIsStopped) {
    Listed("A");
    Frames(4, 0.5);
    // Four frames have put 2.0 on the timer. The next 40 would add 20 seconds at normal speed,
    // enough to sweep, but scaled by zero they add nothing.
    Engine::Time::SetTimeScale(0);
    Frames(40, 0.5);

    EXPECT_FLOAT_EQ(Helper().CleanupTimer(), 2.0f);
}

TEST_F(EventHelperTest, ADisabledHelperNeitherSweepsNorFixesUp) {
    Listener& a = Listed("A");
    a.Unsubscribe();
    // The ended listing would otherwise go in the 15 seconds that follow or at the scene load, so
    // a count of one shows that both paths respect the disabled state.
    Helper().SetEnabled(false);

    Frames(30, 0.5);
    LoadScene();

    EXPECT_EQ(PingCount(), 1u);
}

// --- Destroyed listeners ------------------------------------------------------

TEST_F(EventHelperTest, ADestroyedComponentIsNoLongerCalledAndItsListingEndsWithIt) {
    ListenerComponent& component = MakeComponent("Comp");
    // A weak pointer watches the component's life without prolonging it, which a shared one would
    // do.
    std::weak_ptr<Engine::Component> alive = component.weak_from_this();
    Listed("Plain");

    Engine::Destroy(component.Object());
    FirePing();
    EXPECT_THAT(log, ElementsAre("Plain"));

    Frames(1);  // the engine lets go of what was destroyed
    ASSERT_TRUE(alive.expired()) << "the bus keeps no subscriber alive";
    FirePing();

    EXPECT_THAT(log, ElementsAre("Plain", "Plain"));
    EXPECT_EQ(PingCount(), 1u);
}

TEST_F(EventHelperTest, ADestroyedComponentHeldElsewhereIsDroppedByTheNextSceneLoad) {
    for (auto mode : {Engine::LoadSceneMode::Single, Engine::LoadSceneMode::Additive}) {
        ListenerComponent& component = MakeComponent("Comp");
        // Holding the component also keeps its subscription member alive, so no destructor ends
        // the listing and only the scene load can remove it.
        std::shared_ptr<Engine::Component> held = component.shared_from_this();
        Engine::Destroy(component.Object());
        Frames(1);
        // The dispatch passes over the destroyed component but does not remove its listing, as
        // nobody has unsubscribed it.
        FirePing();
        EXPECT_EQ(PingCount(), 1u) << "listed while something holds it";

        LoadScene(mode);
        EXPECT_EQ(PingCount(), 0u);
        held.reset();  // its subscription then finds its listing gone
        FirePing();
        EXPECT_THAT(log, IsEmpty());
    }
}

// A listening role that components take on through a base of its own.
struct PingSink {
    virtual ~PingSink() = default;
    virtual void OnPing(Ping) = 0;
    // Here the watcher is a PingSink pointer, whose type says nothing about the engine. The bus
    // still has to find out that the object behind it is a destroyed component.
    void Listen() { ping_ = EventManager::Subscribe<Ping>(this, &PingSink::OnPing); }

private:
    // Ends the listing when the component is freed, since it is destroyed along with this base.
    Quenzal::Events::Subscription ping_;
};

class SinkComponent : public Engine::Component, public PingSink {
public:
    explicit SinkComponent(CallLog& log) : log_(&log) {}
    void OnPing(Ping) override { log_->push_back("Sink"); }

private:
    CallLog* log_;
};

TEST_F(EventHelperTest, AComponentSubscribedThroughAnotherBaseIsNotCalledOnceDestroyed) {
    auto object = Engine::GameObject::Create("Sink");
    SinkComponent& sink = object->AddComponent<SinkComponent>(log);
    std::weak_ptr<Engine::Component> alive = sink.weak_from_this();
    sink.Listen();
    // Gives up the case's own hold on the object. With it kept, the component could not expire in
    // the frame after Destroy.
    object.reset();

    Engine::Destroy(sink.Object());
    FirePing();
    EXPECT_THAT(log, IsEmpty());

    Frames(1);
    EXPECT_TRUE(alive.expired());
    FirePing();
    EXPECT_EQ(PingCount(), 0u);
}

TEST_F(EventHelperTest, DisabledAndInactiveComponentsAreNotDestroyed) {
    ListenerComponent& disabled = MakeComponent("Disabled");
    disabled.SetEnabled(false);
    auto parent = Engine::GameObject::Create("Inactive");
    MakeComponent("InInactive", parent.get());
    parent->SetActive(false);

    // The load must drop destroyed components only. Being disabled, or sitting under an inactive
    // parent, neither ends a listing nor keeps the component from being called.
    LoadScene(Engine::LoadSceneMode::Additive);
    FirePing();

    EXPECT_THAT(log, ElementsAre("Disabled", "InInactive"));
}

TEST_F(EventHelperTest, TheHelperSurvivesSceneLoads) {
    Listed("A");
    EventHelper* before = &Helper();

    LoadScene();

    EXPECT_EQ(&Helper(), before);
    EXPECT_TRUE(Helper().IsActiveAndEnabled());
}

// --- End of the engine ---------------------------------------------------------

TEST_F(EventHelperTest, EndingTheEngineEmptiesTheBus) {
    ListenerComponent& component = MakeComponent("Comp");
    std::weak_ptr<Engine::Component> alive = component.weak_from_this();

    Restart();

    EXPECT_FALSE(EventManager::Exists());
    EXPECT_TRUE(alive.expired());
}

// Fires while the engine destroys it, after the bus's helper has gone.
class FiresWhenRemoved : public Engine::Component {
protected:
    void OnRemoved() override {
        EventManager::Fire(Ping{});
        Component::OnRemoved();
    }
};

TEST_F(EventHelperTest, AFireWhileTheEngineEndsLeavesNothingForTheNextEngine) {
    Listed("Old");  // makes the helper, which survives scene loads
    auto late = Engine::GameObject::Create("Late");
    late->AddComponent<FiresWhenRemoved>();
    late->DontDestroyOnLoad();  // so it goes after the helper

    Restart();
    // Drops whatever was logged while the old engine ended. The "Old" listener itself is still
    // alive in the fixture, so its name would show up below if its listing had passed to the new
    // engine.
    log.clear();
    Listed("New");
    FirePing();

    EXPECT_THAT(log, ElementsAre("New"));
    EXPECT_NE(Engine::FindObjectByName(EventHelper::ObjectName), nullptr);
}

// --- Maintenance listing ------------------------------------------------------

TEST_F(EventHelperTest, FillListsComponentAndOtherWatchersPerType) {
    ListenerComponent& component = MakeComponent("Comp");
    Listed("Plain");
    // Firing a type without subscribers still creates its empty list, which is why two events are
    // counted at the end.
    EventManager::Fire(Pong{});

    Helper().Fill();
    Helper().Fill();  // refreshes the entries, never duplicates them

    const auto* ping = Helper().GetEventData(typeid(Ping));
    ASSERT_NE(ping, nullptr);
    EXPECT_EQ(ping->Name, "Testing::Ping");
    ASSERT_EQ(ping->ComponentWatchers.size(), 1u);
    EXPECT_EQ(ping->ComponentWatchers[0].Get(), &component);
    // Watchers that are not components are listed by type name only, whereas a component entry
    // leads back to the object itself.
    EXPECT_THAT(ping->OtherWatchers, ElementsAre("Testing::Listener"));
    EXPECT_EQ(Helper().Events().size(), 2u);
}

TEST_F(EventHelperTest, CheckEventHandlersLogsEveryTypeWithWatchers) {
    Listed("Plain");
    // Gives Pong a list with no watchers, which the log must leave out.
    EventManager::Fire(Pong{});

    Helper().CheckEventHandlers();

    EXPECT_TRUE(LoggedContaining("Testing::Ping => Testing::Listener"));
    EXPECT_FALSE(LoggedContaining("Testing::Pong"));
}

TEST_F(EventHelperTest, ClearEventHandlersDropsEveryList) {
    Listed("A");

    Helper().ClearEventHandlers();
    FirePing();

    EXPECT_THAT(log, IsEmpty());
    // The list is emptied but its entry for the type stays in the map.
    EXPECT_TRUE(EventManager::Instance().Handlers().contains(typeid(Ping)));
}

}  // namespace
}  // namespace Testing
