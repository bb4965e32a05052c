#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string_view>

#include "platform/Files.h"
#include "state/balance/BalanceController.h"
#include "state/boosters/BoostersController.h"
#include "state/lives/LivesController.h"
#include "tests/state/StoryStateTest.h"

// What the player buys with gold is one save with the gold it costs: killed
// at any step of the disk while it is written, the next start finds the gold
// spent and the goods given, or neither.
namespace StoryTesting {
namespace {

using Velmoran::State::BalanceController;
using Velmoran::State::BoosterName;
using Velmoran::State::BoostersController;
using Quenzal::State::LivesController;

struct Purchase {
    const char* name;
    std::function<bool()> buy;
    std::function<int()> goods;
};

class BoughtWithGoldKillTest : public StoryStateTest, public ::testing::WithParamInterface<Purchase> {
protected:
    BoughtWithGoldKillTest() { GTEST_FLAG_SET(death_test_style, "fast"); }
    static int Gold() { return BalanceController::Instance()->GetHardCurrency(); }
};

TEST_P(BoughtWithGoldKillTest, IsPaidAndGivenInOneSave) {
    const Purchase& p = GetParam();
    bool bought = false, kept = false;
    for (int kill = 1; kill <= 30; ++kill) {
        Container::Destroy();
        Quenzal::State::GameState::DeleteSaveFiles(false);
        Quenzal::State::GameState::DeleteSaveFiles(true);
        Start();
        LivesController::Instance()->DropLive();
        BalanceController::Instance()->AddBalance(Velmoran::State::Common::PriceInfo::FromHardCurrency(5000));
        Quenzal::State::GameState::Instance()->FlushSaves();
        const int gold = Gold(), goods = p.goods();
        EXPECT_EXIT(
            {
                int steps = 0;
                Engine::Files::SetFaultInjector([&steps, kill](std::string_view) {
                    if (++steps == kill) std::raise(SIGKILL);
                    return false;
                });
                if (!p.buy()) std::_Exit(1);
                Quenzal::State::GameState::Instance()->FlushSaves();
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        Start();
        const bool paid = Gold() < gold;
        EXPECT_EQ(p.goods() > goods, paid) << "killed at step " << kill;
        (paid ? bought : kept) = true;
    }
    EXPECT_TRUE(bought && kept) << "the kills fell before and after the save";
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
