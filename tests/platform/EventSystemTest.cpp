/*
 * Checks when EventSystem::Current() returns a component and when it returns null, as objects,
 * their parents and the component itself are switched off and on. Comparing addresses also shows
 * which of two systems is picked.
 */
#include "platform/EventSystem.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::EventSystem;
using Engine::GameObject;

using EventSystemTest = Testing::EngineTest;

TEST_F(EventSystemTest, ASceneWithoutOneHasNoCurrentEventSystem) { EXPECT_EQ(EventSystem::Current(), nullptr); }

TEST_F(EventSystemTest, SwitchingItOffLocksInputUntilItIsSwitchedOnAgain) {
    auto object = GameObject::Create("EventSystem");
    auto& system = object->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current(), &system);

    object->SetActive(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    object->SetActive(true);
    EXPECT_EQ(EventSystem::Current(), &system);

    system.SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(EventSystemTest, AnInactiveParentSwitchesItOffAndALaterLiveOneTakesOver) {
    auto parent = GameObject::Create("UI");
    GameObject::Create("EventSystem", parent.get())->AddComponent<EventSystem>();
    // The pointer from Create is dropped at the end of this statement, so the reference stays
    // valid because the scene holds the object.
    auto& later = GameObject::Create("Other")->AddComponent<EventSystem>();

    parent->SetActive(false);

    EXPECT_EQ(EventSystem::Current(), &later);
}

}  // namespace
