/*
 * Checks a per-scene instance lookup that only finds and never creates. With several candidates
 * the first created is returned until it is destroyed, then another takes over. When a scene
 * unloads, its instance goes with it and the lookup answers null until the next scene gets one.
 */
#include "core/instances/SceneInstance.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/SceneManager.h"
#include "tests/core/instances/NextSceneTest.h"

namespace SceneInstanceTests {

class Compass : public Tovask::CommonCore::SceneInstance<Compass> {};

// Looks its scene's compass up as it goes, as a tear-down does.
class CompassReader : public Engine::Component {
protected:
    // The result is dropped on purpose: what matters is whether a lookup made during tear-down
    // leaves an object behind.
    void OnRemoved() override { Compass::Instance(); }
};

using SceneInstanceTest = Testing::NextSceneTest;

TEST_F(SceneInstanceTest, LookupWithoutOneAnswersNullAndMakesNone) {
    EXPECT_EQ(Compass::Instance(), nullptr);
    // Looks for the bracketed name that a holder made by the lookup would carry.
    EXPECT_EQ(Engine::FindObjectByName("[Compass]"), nullptr);
    EXPECT_EQ(Engine::FindFirstOfType<Compass>(), nullptr);
}

TEST_F(SceneInstanceTest, LookupFindsTheSceneComponent) {
    auto holder = Engine::GameObject::Create("authored");
    Compass& authored = holder->AddComponent<Compass>();

    EXPECT_EQ(Compass::Instance(), &authored);
    EXPECT_EQ(Engine::FindObjectByName("[Compass]"), nullptr);
}

TEST_F(SceneInstanceTest, FirstCreatedStaysTheInstanceWhileItLives) {
    Compass& first = Engine::GameObject::Create("first")->AddComponent<Compass>();
    Compass& second = Engine::GameObject::Create("second")->AddComponent<Compass>();

    EXPECT_EQ(Compass::Instance(), &first);
    Engine::Destroy(first.Object());
    EXPECT_EQ(Compass::Instance(), &second);
}

// A lookup while its scene goes makes no second one for the next scene.
TEST_F(SceneInstanceTest, AnUnloadedScenesInstanceReadsNullUntilTheNextSceneHasOne) {
    // Held through a Ref because the object is destroyed with its scene, after which a plain
    // reference would dangle.
    Engine::Ref<Compass> old(&Engine::GameObject::Create("old")->AddComponent<Compass>());
    Engine::GameObject::Create("reader")->AddComponent<CompassReader>();
    LoadNextScene();

    EXPECT_FALSE(old);
    // The reader's lookup ran while the old scene was going, so a component created by it would
    // show up here.
    EXPECT_EQ(Engine::FindFirstOfType<Compass>(), nullptr);
    EXPECT_EQ(Compass::Instance(), nullptr);
    Compass& fresh = Engine::GameObject::Create("fresh")->AddComponent<Compass>();
    EXPECT_EQ(Compass::Instance(), &fresh);
    EXPECT_EQ(fresh.Object().GetScene(), Engine::SceneManager::GetSceneByName("Next"));
}

}  // namespace SceneInstanceTests
