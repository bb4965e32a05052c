#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Testing {

// An engine test stepping frames of 0.05 s, with one object to tween and a
// journal of callbacks.
class TweenTest : public EngineTest {
protected:
    static constexpr double kStep = 0.05;
    void Steps(int count) { Frames(count, kStep); }
    // A callback that writes `name` into the journal.
    std::function<void()> Note(std::string name) {
        return [journal = journal_, name] { journal->push_back(name); };
    }
    const std::vector<std::string>& Journal() const { return *journal_; }

    std::shared_ptr<Engine::GameObject> object_ = Engine::GameObject::Create("Tweened");

private:
    std::shared_ptr<std::vector<std::string>> journal_ = std::make_shared<std::vector<std::string>>();
};

inline void ExpectNear(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace Testing
