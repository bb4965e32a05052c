/*
 * Covers how a starter finds the scene's event system when controls are locked and unlocked. Each
 * test creates the event system on an object of its own and reads that object's active flag to see
 * what the starter did. The cases differ in when the event system exists: before the first lock,
 * only after a lock that found none, or as a replacement for one that was destroyed.
 */
#include <gtest/gtest.h>

#include "app/CommonStarterOf.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

// Locking a scene's controls switches its input event system off.
namespace {

using Engine::EventSystem;
using Engine::GameObject;

class QuietStarter : public Quenzal::CommonStarterOf<QuietStarter> {
public:
    void PostStart() override {}
    void PostStart2() override {}

protected:
    void OnBegin() override {}
};

class StarterControlsTest : public Testing::EngineTest {
protected:
    QuietStarter& starter = GameObject::Create("Starter")->AddComponent<QuietStarter>();
};

TEST_F(StarterControlsTest, LockingSwitchesTheEventSystemOffAndUnlockingOnAgain) {
    auto system = GameObject::Create("EventSystem");
    system->AddComponent<EventSystem>();

    starter.LockAllControls();
    EXPECT_TRUE(starter.IsControlsLocked());
    EXPECT_FALSE(system->ActiveSelf());
    // Deactivating the object also withdraws its event system as the current one, so a lookup
    // through Current() cannot find it again while controls are locked.
    EXPECT_EQ(EventSystem::Current(), nullptr);

    starter.UnlockAllControls();
    EXPECT_FALSE(starter.IsControlsLocked());
    EXPECT_TRUE(system->ActiveSelf());
}

TEST_F(StarterControlsTest, AnEventSystemAddedAfterALockWithoutOneIsFoundByTheNextLock) {
    // This first lock has nothing to switch off. The starter must not remember that empty result,
    // or the lock further down would skip the new event system.
    starter.LockAllControls();
    starter.UnlockAllControls();
    auto system = GameObject::Create("EventSystem");
    system->AddComponent<EventSystem>();

    starter.LockAllControls();

    EXPECT_FALSE(system->ActiveSelf());
}

TEST_F(StarterControlsTest, AGoneEventSystemIsReplacedByTheScenesNewOne) {
    auto first = GameObject::Create("EventSystem");
    first->AddComponent<EventSystem>();
    starter.LockAllControls();
    starter.UnlockAllControls();
    // The starter has already worked with this object, so a reference kept from the first lock is
    // now stale and the next lock has to look again.
    Engine::Destroy(*first);
    auto second = GameObject::Create("EventSystem");
    second->AddComponent<EventSystem>();

    starter.LockAllControls();

    EXPECT_FALSE(second->ActiveSelf());
    starter.UnlockAllControls();
    EXPECT_TRUE(second->ActiveSelf());
}

}  // namespace
