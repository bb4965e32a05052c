#pragma once
#include <gtest/gtest.h>

#include "platform/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace Testing {

// An engine with one more scene, "Next", to load in place of the first.
class NextSceneTest : public EngineTest {
protected:
    NextSceneTest() { Engine::SceneManager::Register("Next", 0, [](Engine::Scene&) {}); }

    void LoadNextScene() {
        Engine::SceneManager::LoadScene("Next");
        Frames(3);
        ASSERT_NE(Engine::SceneManager::GetSceneByName("Next"), nullptr);
    }
};

}  // namespace Testing
