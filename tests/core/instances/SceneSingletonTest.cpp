/*
 * Checks a per-scene singleton whose lookup creates a named holder object when the scene has no
 * instance. An existing component is preferred over creating one, and the first created keeps the
 * role while it lives. The instance does not survive a scene load, so the next lookup makes a
 * fresh one in the new scene.
 */
#include "core/instances/SceneSingleton.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/SceneManager.h"
#include "tests/core/instances/NextSceneTest.h"

namespace SceneSingletonTests {

class Compass : public Tovask::CommonCore::SceneSingleton<Compass> {};

using SceneSingletonTest = Testing::NextSceneTest;

TEST_F(SceneSingletonTest, LookupCreatesANamedHolderOnceAndReturnsItAfterwards) {
    Compass* compass = Compass::Instance();

    ASSERT_NE(compass, nullptr);
    EXPECT_EQ(compass->Object().Name(), "[Compass]");
    EXPECT_FALSE(compass->Object().SurvivesSceneLoads());
    EXPECT_EQ(Compass::Instance(), compass);
    // Comparing addresses proves that the named object is the very holder of the returned
    // component.
    EXPECT_EQ(Engine::FindObjectByName("[Compass]"), &compass->Object());
}

TEST_F(SceneSingletonTest, LookupFindsTheSceneComponentInsteadOfCreating) {
    auto holder = Engine::GameObject::Create("authored");
    Compass& authored = holder->AddComponent<Compass>();

    EXPECT_EQ(Compass::Instance(), &authored);
    // The absence of a bracketed holder shows that the authored component was adopted and nothing
    // was added beside it.
    EXPECT_EQ(Engine::FindObjectByName("[Compass]"), nullptr);
}

TEST_F(SceneSingletonTest, FirstCreatedStaysTheInstanceWhileItLives) {
    Compass& first = Engine::GameObject::Create("first")->AddComponent<Compass>();
    Compass& second = Engine::GameObject::Create("second")->AddComponent<Compass>();

    EXPECT_EQ(Compass::Instance(), &first);
    Engine::Destroy(first.Object());
    EXPECT_EQ(Compass::Instance(), &second);
}

TEST_F(SceneSingletonTest, UnloadedSceneInstanceIsReplacedByANewOne) {
    Engine::Ref<Compass> old(Compass::Instance());
    LoadNextScene();

    EXPECT_FALSE(old);
    // This call does the creating, so the new holder lands in the scene that is loaded now.
    Compass* fresh = Compass::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Object().GetScene(), Engine::SceneManager::GetSceneByName("Next"));
}

}  // namespace SceneSingletonTests
