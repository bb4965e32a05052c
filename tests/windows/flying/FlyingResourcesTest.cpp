/*
 * Checks flights of icons to on-screen targets, both through the manager's static calls and on one
 * icon directly. The fixture gives the copies a canvas to appear under and a coin template to be
 * copied from. A test reads the state right after a start, then runs the simulated time past the
 * landing and reads it again.
 */
#include "windows/flying/FlyingResourcesManager.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Tovask::Tools::FlyingResourcesManager;
using Velmoran::Game::UI::FlyingIcon;

class FlyingResourcesTest : public EngineTest {
protected:
    FlyingResourcesTest() {
        canvas = Engine::GameObject::Create("UICanvas");
        canvas->AddComponent<Engine::Canvas>();
        coin = Engine::GameObject::CreateTemplate("Coin");
        coin->AddComponent<FlyingIcon>();
    }
    // The targets are static and outlive the test, so a widget left in one would be found by the
    // next test.
    ~FlyingResourcesTest() override {
        FlyingResourcesManager::CurrentGoldTarget.Reset();
        FlyingResourcesManager::CurrentBoostTarget.Reset();
    }
    // The true argument takes in inactive objects: a landed icon switches itself off and would
    // otherwise drop out of the count.
    std::vector<FlyingIcon*> Icons() { return canvas->GetComponentsInChildren<FlyingIcon>(true); }

    std::shared_ptr<Engine::GameObject> canvas, coin;
};

TEST_F(FlyingResourcesTest, CoinsWithoutAGoldTargetFlyToTheOriginAndGoAway) {
    FlyingResourcesManager::StartFlyGold({300, 400, 0}, *coin->GetComponent<FlyingIcon>(), 3, 1);
    ASSERT_EQ(Icons().size(), 3u);
    for (auto* icon : Icons()) EXPECT_TRUE(icon->IsFlying());
    runtime().RunFor(8);
    for (auto* icon : Icons()) {
        EXPECT_FALSE(icon->Object().ActiveSelf());
        EXPECT_NEAR(icon->Object().Position().Length(), 0, 1e-3);
    }
    // A count of 0 adds no icon; the 3 are the landed ones, still on the canvas.
    FlyingResourcesManager::StartFlyGold({}, *coin->GetComponent<FlyingIcon>(), 0, 1);
    EXPECT_EQ(Icons().size(), 3u);
}

TEST_F(FlyingResourcesTest, RewardsFlyToTheirWidgetsAndTheRestToTheStartButton) {
    EXPECT_EQ(FlyingResourcesManager::GetTargetTransform(4), nullptr);  // outside the map
    auto gold = Engine::GameObject::Create("Gold");
    auto button = Engine::GameObject::Create("StartLevelButton");
    FlyingResourcesManager::CurrentGoldTarget = gold.get();
    FlyingResourcesManager::CurrentBoostTarget = button.get();
    EXPECT_EQ(FlyingResourcesManager::GetTargetTransform(FlyingResourcesManager::CURRENCY), gold.get());
    EXPECT_EQ(FlyingResourcesManager::GetTargetTransform(4), button.get());
    // LIVE has its own target, so while that is unset it gives null and does not fall back to the
    // boost target as 4 does.
    EXPECT_EQ(FlyingResourcesManager::GetTargetTransform(FlyingResourcesManager::LIVE), nullptr);
}

TEST_F(FlyingResourcesTest, AFlightEndsOnItsTargetCallsBackAndARestartKillsTheFirst) {
    auto icon = Engine::Instantiate(*coin, canvas.get());
    auto& fly = *icon->GetComponent<FlyingIcon>();
    int calls = 0;
    // The callbacks add different amounts: 11 would mean both flights finished, 1 that the restart
    // was lost.
    fly.StartFly({{10, 0, 0}, {20, 0, 0}}, [&] { ++calls; });
    fly.StartFly({{0, 50, 0}}, [&] { calls += 10; });
    runtime().RunFor(fly.TotalDuration() + 0.2);
    EXPECT_EQ(calls, 10);
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_NEAR(icon->Position().y, 50, 1e-3);
}

}  // namespace
}  // namespace Testing
