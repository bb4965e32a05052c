/*
 * Runs every purchase listed at the bottom through ForEachKillPoint, which takes three callbacks:
 * one prepares a save, one buys with the kill armed, and one restarts and judges what is left on
 * disk. The gold and goods noted by the first are what the last compares with, so all three share
 * them by reference.
 */
#include <gtest/gtest.h>

#include <functional>

#include "state/balance/BalanceController.h"
#include "state/boosters/BoostersController.h"
#include "state/lives/LivesController.h"
#include "tests/state/StoryStateTest.h"
#include "tests/support/KillPoints.h"

// What the player buys with gold is one save with the gold it costs: killed
// at any step of the disk while it is written, the next start finds the gold
// spent and the goods given, or neither.
namespace StoryTesting {
namespace {

using Velmoran::State::BalanceController;
using Velmoran::State::BoosterName;
using Velmoran::State::BoostersController;
using Quenzal::State::LivesController;

// `buy` tells whether the purchase went through and `goods` counts what it gives. Both look the
// controllers up when called, since each Start replaces them.
struct Purchase {
    const char* name;
    std::function<bool()> buy;
    std::function<int()> goods;
};

class BoughtWithGoldKillTest : public StoryStateTest, public ::testing::WithParamInterface<Purchase> {
protected:
    static int Gold() { return BalanceController::Instance()->GetHardCurrency(); }
};

TEST_P(BoughtWithGoldKillTest, IsPaidAndGivenInOneSave) {
    const Purchase& p = GetParam();
    int gold = 0, goods = 0;
    Testing::ForEachKillPoint(
        30,
        [&] {
            // The container goes before its files are deleted, so that no state from the last
            // round is alive to write them again.
            Container::Destroy();
            StateTesting::DeleteSaves();
            Start();
            // Makes room for the full lives purchase; with no life missing, the count of goods
            // could not rise.
            LivesController::Instance()->DropLive();
            BalanceController::Instance()->AddBalance(Velmoran::State::Common::PriceInfo::FromHardCurrency(5000));
            // Puts the setup on disk before the counts are noted and the kill is armed, so the
            // purchase is what the armed steps interrupt.
            Quenzal::State::GameState::Instance()->FlushSaves();
            gold = Gold();
            goods = p.goods();
        },
        [&](const auto& arm) {
            arm();
            EXPECT_TRUE(p.buy());
            Quenzal::State::GameState::Instance()->FlushSaves();
        },
        [&](int step) {
            Start();
            const bool paid = Gold() < gold;
            // Equal answers allow both whole outcomes, paid and given or neither, and fail on gold
            // lost without goods or goods given for free.
            EXPECT_EQ(p.goods() > goods, paid) << "killed at step " << step;
            return paid;
        });
}

INSTANTIATE_TEST_SUITE_P(
    Gold, BoughtWithGoldKillTest,
    ::testing::Values(
        Purchase{"OneBooster", [] { return BoostersController::Instance()->TryBuyOneBooster(BoosterName::MAGIC_WAND); },
                 [] { return BoostersController::Instance()->GetBoosterCount(BoosterName::MAGIC_WAND); }},
        Purchase{"FullLives", [] { return LivesController::Instance()->TryBuyMaxLives(); },
                 [] { return LivesController::Instance()->Lives(); }}),
    [](const ::testing::TestParamInfo<Purchase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace StoryTesting
