/*
 * Checks what Engine::Instantiate makes of a template or a scene object: the tree, the active
 * flags, the components and the references between them. Components on a template run no steps, so
 * the trace stays empty until a copy is made and then shows the copy's steps alone. Link carries
 * the references whose remapping is checked, and Unclonable stands for components that can't be
 * copied.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "tests/platform/LifecycleProbe.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::GameObject;
using LifecycleTesting::Probe;
using LifecycleTesting::Trace;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Points at another object and a component of the same tree.
class Link : public Engine::ClonableComponent<Link> {
public:
    Engine::Ref<GameObject> target;
    Probe* probe = nullptr;
    GameObject* outside = nullptr;
    std::vector<Engine::Ref<GameObject>> several;

    // Hands every reference to the map, which replaces those into the copied tree and leaves the
    // others. A field left out here would still point into the original.
    void RemapAfterClone(const Engine::CloneMap& map) override {
        map.Remap(target, probe, outside, several);
    }
};

// Derives from Component directly and not from ClonableComponent, so Instantiate has no way to
// copy it.
class Unclonable : public Engine::Component {};

using InstantiateTest = LifecycleTesting::ProbeTest;

TEST_F(InstantiateTest, TemplateComponentsRunNoSteps) {
    auto templ = GameObject::CreateTemplate("Template");
    templ->AddComponent<Probe>(shared, "t");
    Frames(2);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_EQ(Engine::FindFirstOfType<Probe>(), nullptr);
    EXPECT_EQ(templ->GetScene(), nullptr);
}

TEST_F(InstantiateTest, CopyStartsItsComponentsParentsFirst) {
    auto templ = GameObject::CreateTemplate("Template");
    // Creating it under a template is enough to make the child part of the template.
    auto child = GameObject::Create("Child", templ.get());
    EXPECT_TRUE(child->IsTemplate());
    templ->AddComponent<Probe>(shared, "root");
    child->AddComponent<Probe>(shared, "child");

    auto copy = Engine::Instantiate(*templ);

    // The root gets both of its steps before the child gets its first.
    EXPECT_THAT(trace, ElementsAre("root.Create", "root.Activated", "child.Create", "child.Activated"));
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(copy->Name(), "Template");
    EXPECT_EQ(copy->GetScene(), Engine::SceneManager::ActiveScene());
    ASSERT_EQ(copy->Children().size(), 1u);
    EXPECT_NE(copy->Children()[0]->GetComponent<Probe>(), child->GetComponent<Probe>());
}

TEST_F(InstantiateTest, CopyOfAnInactiveOriginalStaysInactive) {
    auto templ = GameObject::CreateTemplate("Hidden");
    templ->SetActive(false);
    templ->AddComponent<Probe>(shared, "h");
    auto copy = Engine::Instantiate(*templ);
    EXPECT_FALSE(copy->ActiveSelf());
    // Create runs even on an inactive copy, while Activated waits for the first activation.
    EXPECT_THAT(trace, ElementsAre("h.Create"));
    copy->SetActive(true);
    EXPECT_THAT(trace, ElementsAre("h.Create", "h.Activated"));
}

TEST_F(InstantiateTest, ReferencesInsideTheTreePointAtTheCopies) {
    auto outside = GameObject::Create("Outside");
    auto templ = GameObject::CreateTemplate("Root");
    auto part = GameObject::Create("Part", templ.get());
    auto& link = templ->AddComponent<Link>();
    link.target = Engine::Ref<GameObject>(part.get());
    link.probe = &part->AddComponent<Probe>(shared, "p");
    link.outside = outside.get();
    // One reference inside the tree, one outside and one null, to check that the list is remapped
    // entry by entry.
    link.several = {part.get(), outside.get(), nullptr};

    auto copy = Engine::Instantiate(*templ);
    auto* copied = copy->GetComponent<Link>();
    ASSERT_NE(copied, nullptr);
    GameObject* copiedPart = copy->FindChild("Part");
    EXPECT_EQ(copied->target.Get(), copiedPart);
    EXPECT_EQ(copied->probe, copiedPart->GetComponent<Probe>());
    // Outside the copied tree a reference keeps its target; null stays null.
    EXPECT_EQ(copied->outside, outside.get());
    EXPECT_THAT(copied->several, ElementsAre(copiedPart, outside.get(), nullptr));
}

TEST_F(InstantiateTest, UnclonableComponentIsLeftOutWithAnError) {
    auto templ = GameObject::CreateTemplate("Root");
    templ->AddComponent<Unclonable>();
    templ->AddComponent<Probe>(shared, "p");
    auto copy = Engine::Instantiate(*templ);
    EXPECT_EQ(copy->GetComponent<Unclonable>(), nullptr);
    EXPECT_NE(copy->GetComponent<Probe>(), nullptr);
    // The component that can't be cloned is reported and skipped, and the rest of the copy is
    // still made.
    EXPECT_TRUE(LoggedContaining("Unclonable cannot be cloned"));
}

TEST_F(InstantiateTest, CopyGoesUnderTheParentAtTheWorldPosition) {
    auto parent = GameObject::Create("Parent");
    parent->SetLocalPosition({3, 0, 0});
    auto templ = GameObject::CreateTemplate("Item");
    auto copy = Engine::Instantiate(*templ, parent.get(), Engine::Vec3{5, 1, 0});
    EXPECT_EQ(copy->Parent(), parent.get());
    EXPECT_EQ(copy->Position(), (Engine::Vec3{5, 1, 0}));
    // The given position is in world space: (5, 1, 0) less the parent's (3, 0, 0) gives (2, 1, 0).
    EXPECT_EQ(copy->LocalPosition(), (Engine::Vec3{2, 1, 0}));
}

TEST_F(InstantiateTest, SceneObjectsCloneTheSameWay) {
    auto original = GameObject::Create("Original");
    original->AddComponent<Probe>(shared, "o");
    // Unlike a template, a scene object runs its own steps, so they are cleared before copying.
    trace.clear();
    auto copy = Engine::Instantiate(*original);
    EXPECT_THAT(trace, ElementsAre("o.Create", "o.Activated"));
    EXPECT_EQ(original->GetScene()->RootObjects().size(), 2u);
}

TEST_F(InstantiateTest, DestroyedOriginalGivesNull) {
    auto original = GameObject::Create("Gone");
    Engine::Destroy(*original);
    // The local pointer still holds the destroyed object, so it can be passed in; the result is
    // null with a logged message, not an exception.
    EXPECT_EQ(Engine::Instantiate(*original), nullptr);
    EXPECT_TRUE(LoggedContaining("is destroyed"));
}

}  // namespace
