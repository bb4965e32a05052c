#include "events/Subscription.h"
#include "state/rewards/RewardHold.h"

#include <gtest/gtest.h>

#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "state/balance/BalanceController.h"
#include "state/boosters/BoostersController.h"
#include "state/lives/LivesController.h"
#include "state/rewards/RewardController.h"
#include "tests/state/StoryStateTest.h"

namespace StoryTesting {
namespace {

using Quenzal::Events::EventManager;
using Quenzal::State::LivesController;
using Velmoran::Game::Rewards::RewardType;
using Velmoran::State::BalanceController;
using Velmoran::State::BoosterName;
using Velmoran::State::BoostersController;
using Velmoran::State::RewardController;
using Velmoran::State::RewardHold;

struct ReleaseProbe {
    ReleaseProbe() : heard_(EventManager::Subscribe<Tovask::Events::HeldRewards_Release>(this, &ReleaseProbe::On)) {}
    ReleaseProbe(const ReleaseProbe&) = delete;
    ReleaseProbe& operator=(const ReleaseProbe&) = delete;
    void On(const Tovask::Events::HeldRewards_Release&) { ++fired; }
    int fired = 0;

private:
    Quenzal::Events::Subscription heard_;
};

// Rewards paid through the reward controller with a hold collecting, as a
// gift pays them as it opens.
class RewardHoldTest : public StoryStateTest {
protected:
    RewardHoldTest() {
        Start();
        BoostersController::Instance()->TryOpenBooster(BoosterName::STARTUP_BOMB);
    }
    static void Pay(RewardType type, int count) { RewardController::Instance()->GetReward(type, count); }
    static int Gold() { return BalanceController::Instance()->GetHardCurrency(); }
    static int Lives() { return LivesController::Instance()->Lives(); }
    static int Bombs() { return BoostersController::Instance()->GetBoosterCount(BoosterName::STARTUP_BOMB); }
    static int ShownGold() { return RewardHold::Shown(RewardType::CURRENCY, Gold()); }
};

// The counters show what was stored before until the hold is released; the
// balance itself has the reward at once.
TEST_F(RewardHoldTest, WhatAHoldCollectsIsShownOnlyOnceReleased) {
    const int gold = Gold(), lives = Lives(), bombs = Bombs();
    ReleaseProbe probe;
    RewardHold hold = RewardHold::Collect();
    Pay(RewardType::CURRENCY, 300);
    Pay(RewardType::LIVE, 1);
    Pay(RewardType::STARTUP_BOMB, 2);
    Pay(RewardType::UNLIMITED_LIVES_MINUTES, 30);  // a period, not a count: nothing to hold
    hold.StopCollecting();
    Pay(RewardType::CURRENCY, 50);  // after the hold stopped collecting

    EXPECT_EQ(Gold(), gold + 350);
    EXPECT_EQ(ShownGold(), gold + 50);
    EXPECT_EQ(RewardHold::Shown(RewardType::LIVE, Lives()), lives);
    EXPECT_EQ(RewardHold::Shown(RewardType::STARTUP_BOMB, Bombs()), bombs);
    EXPECT_EQ(probe.fired, 0);

    hold.Release();
    hold.Release();
    EXPECT_EQ(ShownGold(), gold + 350);
    EXPECT_EQ(RewardHold::Shown(RewardType::STARTUP_BOMB, Bombs()), bombs + 2);
    EXPECT_EQ(probe.fired, 1) << "told once";
}

// Of two collecting holds the later collects; a hold dropped unreleased, or
// replaced, releases itself; a moved hold is released by its new owner only.
TEST_F(RewardHoldTest, HoldsCollectInnermostAndReleaseWhenDropped) {
    const int gold = Gold();
    ReleaseProbe probe;
    RewardHold outer = RewardHold::Collect();
    Pay(RewardType::CURRENCY, 100);
    {
        RewardHold inner = RewardHold::Collect();
        Pay(RewardType::CURRENCY, 10);
        inner.StopCollecting();
        Pay(RewardType::CURRENCY, 1000);  // the outer one collects again
        EXPECT_EQ(ShownGold(), gold);
    }
    EXPECT_EQ(ShownGold(), gold + 10) << "the inner hold went with its scope";
    RewardHold moved = std::move(outer);
    outer.Release();
    EXPECT_EQ(ShownGold(), gold + 10) << "the moved-from hold holds nothing";
    moved = RewardHold{};
    EXPECT_EQ(ShownGold(), gold + 1110);
    EXPECT_EQ(probe.fired, 2);
}

// Gold spent while a reward is held never shows as less than none.
TEST_F(RewardHoldTest, TheShownAmountIsNeverBelowZero) {
    RewardHold hold = RewardHold::Collect();
    Pay(RewardType::CURRENCY, 500);
    hold.StopCollecting();
    BalanceController::Instance()->SubBalance(Velmoran::State::Common::PriceInfo::FromHardCurrency(Gold()));
    EXPECT_EQ(ShownGold(), 0);
}

}  // namespace
}  // namespace StoryTesting
