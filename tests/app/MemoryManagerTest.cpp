/*
 * Checks the memory manager's naming, its limit on how often warnings free memory, and its counter
 * across scene loads, on simulated frames instead of real waiting.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "presentation/helpers/MemoryManager.h"
#include "tests/state/StateLog.h"
#include "tests/support/EngineTest.h"

namespace AppTesting {
namespace {

using Quenzal::Utils::MemoryManager;

class MemoryManagerTest : public Testing::EngineTest {
protected:
    MemoryManagerTest() {
        StateTesting::EnableStateLogging();
        // The name is arbitrary, so the first test can show that the component renames its object.
        auto object = Engine::GameObject::Create("anything");
        manager = &object->AddComponent<MemoryManager>();
    }
    MemoryManager* manager = nullptr;
};

TEST_F(MemoryManagerTest, NamesItsObjectAndBecomesTheInstance) {
    EXPECT_EQ(manager->Object().Name(), "[MemoryManager]");
    EXPECT_TRUE(manager->Object().SurvivesSceneLoads());
    EXPECT_EQ(MemoryManager::Instance(), manager);
}

TEST_F(MemoryManagerTest, WarningsFreeMemoryAtMostOnceEveryTenSeconds) {
    Frames(1, 12.0);
    manager->OnMemoryWarning("low");
    Frames(1, 5.0);
    manager->OnMemoryWarning("low");
    EXPECT_EQ(manager->SceneFreeTimes(), 1);
    EXPECT_TRUE(LoggedContaining("FreeMemory: 1"));

    // This is 11 seconds after the first free but only 6 after the ignored warning, so the gap is
    // expected to run from the last free.
    Frames(1, 6.0);
    manager->OnMemoryWarningFromMenu();
    EXPECT_EQ(manager->SceneFreeTimes(), 2);
}

TEST_F(MemoryManagerTest, TheCountOfWarningFreesRestartsAfterEverySceneLoad) {
    Engine::SceneManager::Register("Next", 1, [](Engine::Scene&) {});
    Frames(1, 11.0);
    manager->OnMemoryWarning("low");
    // Without a count of 1 here, the zero after the load would prove nothing.
    ASSERT_EQ(manager->SceneFreeTimes(), 1);

    Engine::SceneManager::LoadScene("Next");
    Frames(3);

    EXPECT_EQ(manager->SceneFreeTimes(), 0);
    EXPECT_EQ(MemoryManager::Instance(), manager);
}

}  // namespace
}  // namespace AppTesting
