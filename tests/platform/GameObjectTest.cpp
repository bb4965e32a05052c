/*
 * Pins down the order of lifecycle steps and the rules of the object tree. Probes append
 * "name.Step" to a shared trace; a test builds a tree, often clears the trace of the Create and
 * Activated entries that setup left, triggers one change or some frames, and compares the exact
 * list. The local shared pointers keep objects readable after Destroy, which is how the state of
 * destroyed objects can be checked. Later tests cover delayed destruction, component lookup,
 * transforms, reparenting and Ref.
 */
#include "platform/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "tests/platform/LifecycleProbe.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::GameObject;
using LifecycleTesting::Only;
using LifecycleTesting::Probe;
using LifecycleTesting::Trace;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using GameObjectTest = LifecycleTesting::ProbeTest;

TEST_F(GameObjectTest, AddComponentCreatesAndActivatesInsideTheCall) {
    auto object = GameObject::Create("A");
    AddProbe(*object, "a");
    // No frame has run, so both steps happened before AddProbe returned.
    EXPECT_THAT(trace, ElementsAre("a.Create", "a.Activated"));
}

TEST_F(GameObjectTest, FirstFrameBeginsBeforeTheSteps) {
    auto object = GameObject::Create("A");
    AddProbe(*object, "a");
    trace.clear();
    Frames(2);
    // Begin waits for the first frame and runs once: two frames give one Begin and two pairs of
    // Update and LateUpdate.
    EXPECT_THAT(trace, ElementsAre("a.Begin", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(GameObjectTest, StepsRunInCreationOrder) {
    auto first = GameObject::Create("First");
    auto second = GameObject::Create("Second");
    // The probes are added in the opposite order to their objects, which shows that the
    // components' creation order counts, not the objects'.
    AddProbe(*second, "b");
    AddProbe(*first, "a");
    Frames(1);
    EXPECT_THAT(Only(trace, "Update"), ElementsAre("b.Update", "a.Update"));
}

TEST_F(GameObjectTest, DisabledComponentSkipsStepsAndBeginsWhenFirstEnabled) {
    auto object = GameObject::Create("A");
    auto& probe = AddProbe(*object, "a");
    probe.SetEnabled(false);
    Frames(1);
    // There is no Begin, because the probe was disabled before its first frame.
    EXPECT_THAT(trace, ElementsAre("a.Create", "a.Activated", "a.Deactivated"));
    trace.clear();
    probe.SetEnabled(true);
    Frames(1);
    // The postponed Begin comes in the first frame after enabling; Create is not repeated.
    EXPECT_THAT(trace, ElementsAre("a.Activated", "a.Begin", "a.Update", "a.LateUpdate"));
}

// A step that switches a later component off, or its object, keeps it out
// of the rest of the frame's steps; switched on again it steps again.
TEST_F(GameObjectTest, AComponentSwitchedOffByAnEarlierStepSkipsTheFramesLaterSteps) {
    auto first = GameObject::Create("First");
    auto second = GameObject::Create("Second");
    auto& switcher = AddProbe(*first, "a");
    auto& switched = AddProbe(*second, "b");
    Frames(1);
    // "a" steps before "b", so switching "b" off here comes in time for the same frame.
    switcher.onUpdate = [&switched] { switched.SetEnabled(false); };
    trace.clear();
    Frames(1);
    EXPECT_THAT(Only(trace, "Update"), ElementsAre("a.Update"));
    EXPECT_THAT(Only(trace, "LateUpdate"), ElementsAre("a.LateUpdate"));

    // The component is enabled again but its object is switched off, so the component's own flag
    // alone must not be enough to step.
    switcher.onUpdate = [&] {
        switched.SetEnabled(true);
        second->SetActive(false);
    };
    trace.clear();
    Frames(1);
    EXPECT_THAT(Only(trace, "Update"), ElementsAre("a.Update"));
    // "b" steps in the very frame that switches it on, so whether it runs is decided when its turn
    // comes and not at the start of the frame.
    switcher.onUpdate = [&] { second->SetActive(true); };
    trace.clear();
    Frames(1);
    EXPECT_THAT(Only(trace, "Update"), ElementsAre("a.Update", "b.Update"));
}

TEST_F(GameObjectTest, ComponentsBeginOnceTheOthersHaveBegunOrGone) {
    auto begun = GameObject::Create("Begun");
    AddProbe(*begun, "a");
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    AddProbe(*hidden, "h");
    Frames(1);
    // One of the two has begun and the other was destroyed while still waiting to begin. Neither
    // may hold up or repeat in the Begin of a component added later.
    Engine::Destroy(*begun);
    Engine::Destroy(*hidden);
    Frames(1);

    AddProbe(*GameObject::Create("Late"), "c");
    trace.clear();
    Frames(1);
    EXPECT_THAT(Only(trace, "Begin"), ElementsAre("c.Begin"));
}

TEST_F(GameObjectTest, DeactivatingAParentHidesItsSubtree) {
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child", parent.get());
    AddProbe(*child, "c");
    trace.clear();

    parent->SetActive(false);
    // The parent's switch leaves the child's own flag alone; only the combined state changes.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    Frames(1);
    // The frame adds nothing, not even Begin, because the probe was hidden before its first frame.
    EXPECT_THAT(trace, ElementsAre("c.Deactivated"));

    trace.clear();
    parent->SetActive(true);
    EXPECT_THAT(trace, ElementsAre("c.Activated"));
}

// Parents before children, each level in sibling order; a part of the tree
// that an earlier step destroyed or switched off hears nothing.
TEST_F(GameObjectTest, ActivationReachesTheTreeLevelByLevelPastWhatEarlierStepsChanged) {
    auto root = GameObject::Create("Root");
    auto first = GameObject::Create("First", root.get());
    auto second = GameObject::Create("Second", root.get());
    auto deep = GameObject::Create("Deep", first.get());
    Probe& a = AddProbe(*root, "a");
    AddProbe(*first, "b");
    AddProbe(*second, "c");
    Probe& d = AddProbe(*deep, "d");
    AddProbe(*deep, "e");
    root->SetActive(false);
    trace.clear();

    // Runs inside root->SetActive(true), after "a" is told and before the lower levels are
    // reached, so both changes hit parts of the tree that are still waiting for their turn.
    a.onActivated = [&] {
        Engine::Destroy(*second);
        d.SetEnabled(false);
    };
    root->SetActive(true);
    // "c" is removed without a Deactivated because it had not yet been told it was active. "d" is
    // silent as it is disabled, while "e" on the same object is still told, after "b" one level
    // above.
    EXPECT_THAT(trace, ElementsAre("a.Activated", "c.Removed", "b.Activated", "e.Activated"));
}

TEST_F(GameObjectTest, OwnInactiveFlagSurvivesTheParentsReactivation) {
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child", parent.get());
    child->SetActive(false);
    AddProbe(*child, "c");
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Switching the parent off and on leaves no entry, since the child was inactive by its own
    // flag throughout.
    EXPECT_THAT(trace, ElementsAre("c.Create"));
    child->SetActive(true);
    EXPECT_THAT(trace, ElementsAre("c.Create", "c.Activated"));
}

// The flags are kept up to date rather than worked out on each call, so
// every change in the tree has to reach the whole subtree and its components.
TEST_F(GameObjectTest, ActiveInHierarchyFollowsEveryChangeInTheTree) {
    // The object's flag, and whether its first component takes steps.
    const auto active = [](const GameObject& object) {
        const bool component = object.GetComponent<Probe>()->IsActiveAndEnabled();
        // The two agree only while the probe is enabled, so the disabled case below is checked
        // directly instead of through this helper.
        EXPECT_EQ(component, object.ActiveInHierarchy()) << object.Name();
        return object.ActiveInHierarchy();
    };
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto shown = GameObject::Create("Shown");
    auto child = GameObject::Create("Child", hidden.get());
    auto grandchild = GameObject::Create("Grandchild", child.get());
    Probe& deep = AddProbe(*grandchild, "g");
    // The inactive object is two levels up, and no object in between is switched off itself.
    EXPECT_FALSE(active(*grandchild));

    // Only the child's parent changes, yet the grandchild's flag has to follow.
    child->SetParent(shown.get());
    EXPECT_TRUE(active(*grandchild));
    shown->SetActive(false);
    EXPECT_FALSE(active(*grandchild));
    child->SetParent(nullptr);
    EXPECT_TRUE(active(*grandchild));
    deep.SetEnabled(false);
    EXPECT_FALSE(deep.IsActiveAndEnabled());
    // Enabled again before the copy is made, because active() expects an enabled probe on it.
    deep.SetEnabled(true);

    auto copy = Engine::Instantiate(*grandchild, hidden.get());
    EXPECT_FALSE(active(*copy));
    hidden->SetActive(true);
    EXPECT_TRUE(active(*copy));

    auto templ = GameObject::CreateTemplate("Template");
    auto part = GameObject::Create("Part", templ.get());
    AddProbe(*part, "p");
    EXPECT_FALSE(part->GetComponent<Probe>()->IsActiveAndEnabled());  // a template's part takes no steps
    templ->SetActive(false);
    EXPECT_FALSE(part->ActiveInHierarchy());
    // Leaving the template makes the part active at once: its own flag was never cleared, just
    // overridden by the template above it.
    part->SetParent(nullptr);
    EXPECT_TRUE(part->ActiveInHierarchy());

    Engine::Destroy(*grandchild);
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_FALSE(deep.IsActiveAndEnabled());
}

TEST_F(GameObjectTest, DestroyRunsRemovalStepsOfTheWholeTreeInsideTheCall) {
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child", parent.get());
    AddProbe(*parent, "p");
    AddProbe(*child, "c");
    Engine::Ref<GameObject> childRef(child.get());
    // Fetched before the destroy, as GetScene() returns null afterwards.
    Engine::Scene* scene = parent->GetScene();
    trace.clear();

    Engine::Destroy(*parent);

    // Two passes, each with parents first: the whole tree is deactivated before the first Removed,
    // so no removal step runs while another part is still active.
    EXPECT_THAT(trace, ElementsAre("p.Deactivated", "c.Deactivated", "p.Removed", "c.Removed"));
    EXPECT_TRUE(parent->IsDestroyed());
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_EQ(parent->GetScene(), nullptr);
    EXPECT_THAT(scene->RootObjects(), IsEmpty());
    EXPECT_EQ(parent->GetComponent<Probe>(), nullptr);
}

TEST_F(GameObjectTest, DestroyedComponentStaysCallableForItsHolder) {
    auto object = GameObject::Create("Keeper");
    auto held = AddProbe(*object, "k").shared_from_this();
    // With this pointer gone, the test itself holds only the component, which must keep Object()
    // usable.
    object.reset();
    Engine::Destroy(held->Object());
    Frames(2);  // the engine lets go of what it destroyed
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_EQ(held->Object().Name(), "Keeper");
    EXPECT_TRUE(held->Object().IsDestroyed());
}

TEST_F(GameObjectTest, DestroyingAComponentLeavesItsObject) {
    auto object = GameObject::Create("A");
    auto& probe = AddProbe(*object, "a");
    Engine::Ref<Probe> ref(&probe);
    trace.clear();
    Engine::Destroy(probe);
    EXPECT_THAT(trace, ElementsAre("a.Deactivated", "a.Removed"));
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    EXPECT_FALSE(object->IsDestroyed());
    // A destroyed component takes no further steps, so the frame leaves the trace unchanged,
    // without a late Begin.
    Frames(1);
    EXPECT_THAT(trace, ElementsAre("a.Deactivated", "a.Removed"));
}

TEST_F(GameObjectTest, AStepMayDestroyItsOwnObject) {
    auto object = GameObject::Create("Self");
    auto& probe = AddProbe(*object, "s");
    // A raw pointer, since a shared one stored in the probe's callback would keep the object
    // alive.
    GameObject* raw = object.get();
    probe.onUpdate = [raw] { Engine::Destroy(*raw); };
    object.reset();  // only the scene holds it now
    Frames(3);
    // Three frames, one Update. The callback that destroys the object is stored in the probe being
    // destroyed, so the probe has to outlive its running step.
    EXPECT_THAT(Only(trace, "Update"), ElementsAre("s.Update"));
    EXPECT_THAT(Only(trace, "Removed"), ElementsAre("s.Removed"));
}

TEST_F(GameObjectTest, ChangingADestroyedObjectIsANoOpWithAnError) {
    auto object = GameObject::Create("Gone");
    auto other = GameObject::Create("Other");
    Engine::Destroy(*object);
    // Destroying logs nothing, so errors counted further down come from the changes that follow.
    ASSERT_EQ(ErrorsLogged(), 0u);

    object->SetActive(false);
    object->SetParent(other.get());
    // A reference still has to be returned, so the new component is handed out already destroyed
    // and runs no steps, not even Create.
    auto& late = AddProbe(*object, "late");

    EXPECT_GT(ErrorsLogged(), 0u);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->Parent(), nullptr);
    EXPECT_TRUE(late.IsDestroyed());
    EXPECT_THAT(trace, IsEmpty());
    Engine::Destroy(*object);  // twice is fine
}

TEST_F(GameObjectTest, DelayedDestroyCountsGameTime) {
    Engine::Time::SetTimeScale(0.5f);
    auto object = GameObject::Create("Later");
    Engine::Destroy(*object, 1.0f);
    // At half speed 1.9 seconds are 0.95 of game time, short of the delay of 1. The next 0.2 add
    // 0.1 and bring it to 1.05.
    runtime().RunFor(1.9, 0.1);
    EXPECT_FALSE(object->IsDestroyed());
    runtime().RunFor(0.2, 0.1);
    EXPECT_TRUE(object->IsDestroyed());
}

// Frame times add up a hair short of round values: a delay is still met in
// the frame whose game time reaches it, as a routine's wait of the same length is.
TEST_F(GameObjectTest, DelayedDestroyGoesInTheFrameThatReachesTheDelay) {
    // The pairs match 60 frames per second: 0.1 × 60 = 6, 0.5 × 60 = 30 and 1 × 60 = 60.
    for (auto [delay, frames] : {std::pair{0.1f, 6}, {0.5f, 30}, {1.0f, 60}}) {
        auto object = GameObject::Create("Later");
        Engine::Destroy(*object, delay);
        // One frame short the object must still live, so any allowance for rounding has to stay
        // below one frame.
        Frames(frames - 1);
        EXPECT_FALSE(object->IsDestroyed()) << delay;
        Frames(1);
        EXPECT_TRUE(object->IsDestroyed()) << delay;
    }
}

TEST_F(GameObjectTest, DelayedDestroyWaitsWhileTimeStands) {
    Engine::Time::SetTimeScale(0);
    auto object = GameObject::Create("Frozen");
    Engine::Destroy(*object, 0.1f);
    // Five seconds at scale zero add no game time, so even a delay of 0.1 is not reached.
    runtime().RunFor(5);
    EXPECT_FALSE(object->IsDestroyed());
}

// Not derived from Component, so finding one through a component takes a cast across to another
// base class.
struct Marker {
    virtual ~Marker() = default;
};
class MarkedProbe : public Probe, public Marker {
public:
    using Probe::Probe;
};

TEST_F(GameObjectTest, ComponentLookupsCoverInactiveChildrenAndBaseTypes) {
    auto root = GameObject::Create("Root");
    auto hidden = GameObject::Create("Hidden", root.get());
    hidden->SetActive(false);
    auto& marked = hidden->AddComponent<MarkedProbe>(shared, "m");

    // GetComponent looks at the object itself and not at its children.
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), &marked);
    // Inactive objects are included by default; passing false leaves them out, and the only match
    // is on a hidden one.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(false), nullptr);
    EXPECT_EQ(hidden->GetComponent<Probe>(), &marked);
    EXPECT_EQ(root->GetComponentsInChildren<Engine::Component>().size(), 1u);
    EXPECT_EQ(root->FindChild("Hidden"), hidden.get());
}

TEST_F(GameObjectTest, WorldPositionComposesScaleRotationAndOffset) {
    auto parent = GameObject::Create("Parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalRotation(90);
    auto child = GameObject::Create("Child", parent.get());
    child->SetLocalPosition({1, 0, 0});
    Engine::Vec3 world = child->Position();
    // Scale, then rotation, then offset: (1, 0) doubled is (2, 0), turned by 90 degrees is (0, 2),
    // and moved by (10, 0) is (10, 2).
    EXPECT_NEAR(world.x, 10, 1e-5);
    EXPECT_NEAR(world.y, 2, 1e-5);

    // The way back: (10, 4) less the offset is (0, 4), turned back is (4, 0), and halved is (2,
    // 0). Comparisons allow a small error because of the rotation.
    child->SetPosition({10, 4, 0});
    EXPECT_NEAR(child->LocalPosition().x, 2, 1e-5);
    EXPECT_NEAR(child->LocalPosition().y, 0, 1e-5);
}

TEST_F(GameObjectTest, SetParentKeepsWorldOrLocalValues) {
    auto parent = GameObject::Create("Parent");
    parent->SetLocalPosition({5, 5, 0});
    auto keepsWorld = GameObject::Create("World");
    auto keepsLocal = GameObject::Create("Local");
    keepsWorld->SetLocalPosition({1, 1, 0});
    keepsLocal->SetLocalPosition({1, 1, 0});

    // Keeping the world position means the local one must become (-4, -4, 0) under a parent at (5,
    // 5, 0).
    keepsWorld->SetParent(parent.get(), true);
    keepsLocal->SetParent(parent.get(), false);

    EXPECT_EQ(keepsWorld->Position(), (Engine::Vec3{1, 1, 0}));
    EXPECT_EQ(keepsLocal->LocalPosition(), (Engine::Vec3{1, 1, 0}));
    EXPECT_EQ(keepsLocal->Position(), (Engine::Vec3{6, 6, 0}));
}

TEST_F(GameObjectTest, SetParentNullMovesToTheTopOfTheScene) {
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child", parent.get());
    Engine::Scene* scene = parent->GetScene();
    child->SetParent(nullptr);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_THAT(parent->Children(), IsEmpty());
    ASSERT_EQ(scene->RootObjects().size(), 2u);
    // The child joins the scene's top level at the end, after its former parent.
    EXPECT_EQ(scene->RootObjects()[1].get(), child.get());
}

TEST_F(GameObjectTest, SetParentRefusesADescendant) {
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child", parent.get());
    // This would close a loop in the tree, so it is refused with an error and both links stay as
    // they were.
    parent->SetParent(child.get());
    EXPECT_GT(ErrorsLogged(), 0u);
    EXPECT_EQ(child->Parent(), parent.get());
    EXPECT_EQ(parent->Parent(), nullptr);
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveObjectDeactivates) {
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto object = GameObject::Create("Object");
    AddProbe(*object, "o");
    trace.clear();
    object->SetParent(hidden.get());
    // The object's own flag was not touched; moving under an inactive parent deactivates it inside
    // the call.
    EXPECT_THAT(trace, ElementsAre("o.Deactivated"));
}

TEST_F(GameObjectTest, SetAsLastSiblingReorders) {
    auto parent = GameObject::Create("Parent");
    auto a = GameObject::Create("A", parent.get());
    auto b = GameObject::Create("B", parent.get());
    a->SetAsLastSibling();
    EXPECT_EQ(parent->Children()[0].get(), b.get());
    EXPECT_EQ(parent->Children()[1].get(), a.get());
}

TEST_F(GameObjectTest, ObjectsMadeInOnBeginBeginInTheSameFrame) {
    auto object = GameObject::Create("Maker");
    std::shared_ptr<GameObject> made;
    // The callback runs during the frame's Begin phase, so the new probe joins while that phase is
    // under way and still gets its own steps in this frame.
    AddProbe(*object, "maker").onBegin = [&] {
        made = GameObject::Create("Made");
        AddProbe(*made, "made");
    };
    Frames(1);
    EXPECT_THAT(Only(trace, "Update"), ElementsAre("maker.Update", "made.Update"));
}

TEST_F(GameObjectTest, AThrowingStepIsLoggedAndTheFrameGoesOn) {
    auto object = GameObject::Create("A");
    AddProbe(*object, "bad").onUpdate = [] { throw std::runtime_error("boom"); };
    AddProbe(*object, "good");
    Frames(1);
    // The exception stops neither the frame nor the next component on the same object.
    EXPECT_THAT(Only(trace, "Update"), ElementsAre("bad.Update", "good.Update"));
    EXPECT_TRUE(LoggedContaining("boom"));
}

TEST_F(GameObjectTest, RefReadsNullOnceDestroyedAndStaysNull) {
    auto object = GameObject::Create("A");
    Engine::Ref<GameObject> ref(object);
    Engine::Ref<GameObject> same(object.get());
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref == same);
    Engine::Destroy(*object);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    // An attempt to change the object does not revive it. Its memory is still held by `object`, so
    // the Ref reads null because the object is destroyed, not because it was freed.
    object->SetActive(true);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(ref.Lock(), nullptr);
}

TEST_F(GameObjectTest, DontDestroyOnLoadMovesTheWholeTree) {
    auto root = GameObject::Create("Root");
    auto child = GameObject::Create("Child", root.get());
    // Called on the child, it takes the root along, as a tree can't be split between two scenes.
    child->DontDestroyOnLoad();
    EXPECT_TRUE(root->SurvivesSceneLoads());
    EXPECT_TRUE(child->SurvivesSceneLoads());
    EXPECT_EQ(root->GetScene()->Name(), "DontDestroyOnLoad");
}

}  // namespace
