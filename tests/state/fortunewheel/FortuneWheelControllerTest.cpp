#include "state/fortunewheel/FortuneWheelController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "state/defs/level/LevelResultInfo.h"
#include "state/level/LevelAttemptStats.h"
#include "tests/state/purchases/KillingListener.h"
#include "tests/state/purchases/PurchasesTest.h"

// The shipped wheel: a free spin after the first win of "level_004_01" or
// "level_008_01", each spin for 24 h; eight free sectors (the first 50 gold),
// eight paid packs (the first 500 gold), the paid spin sold as "wheel_spin".
namespace StoryTesting {
namespace {

using Outcome = Engine::LocalStore::Outcome;
using Velmoran::State::FortuneWheelController;
using Velmoran::State::LevelAttemptStats;
using Velmoran::State::LevelResultInfo;

constexpr double kHour = 3600.0;

FortuneWheelController& Wheel() { return *FortuneWheelController::Instance(); }

LevelResultInfo Result(const std::string& level, bool won, bool repeated = false) {
    auto stats = std::make_shared<LevelAttemptStats>(level, 1, 20);
    stats->Repeated = repeated;
    return {.Id = level, .IsQuit = false, .GoalsPercentage = won ? 1.0f : 0.5f, .AttemptStats = stats};
}

class FortuneWheelControllerTest : public PurchasesTest {
protected:
    FortuneWheelControllerTest() {
        Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Purchase, Quenzal::Utils::LogTag::Defs});
    }
    void BuySpin() {
        Store().Script(Outcome::Succeed);
        bool started = false;
        Purchases().StartPurchase("wheel_spin", [&started](bool ok) { started = ok; });
        ASSERT_TRUE(started);
    }
    static std::string Spins() {
        return std::string(Wheel().HasFreeSpin() ? "free" : "-") + (Wheel().HasPaidSpin() ? " paid" : " -");
    }
};

TEST_F(FortuneWheelControllerTest, OnlyAFirstWinOfAListedLevelGrantsAFreeSpin) {
    struct Case {
        LevelResultInfo result;
        bool grants;
    };
    const std::vector<Case> cases{
        {Result("level_004_01", true), true},
        {Result("level_008_01", true), true},
        {Result("level_004_01", true, true), false},  // a repeat grants nothing
        {Result("level_004_01", false), false},
        {Result("level_005_01", true), false},
    };
    for (const Case& c : cases) {
        Restart();
        Wheel().SetFreeSpinAvailability(false);
        Wheel().OnLevelEnded(c.result);
        EXPECT_EQ(Wheel().HasFreeSpin(), c.grants) << c.result.Id << (c.result.IsWon() ? " won" : " lost");
    }
}

// Each row: what is done at the start, then the hours that pass, and the
// spins left afterwards.
TEST_F(FortuneWheelControllerTest, EachSpinLastsItsTimeAndAnExpiredFreeSpinGivesNoPaidOne) {
    struct Case {
        const char* name;
        bool useFree;
        double hours;
        std::string spins;
    };
    const std::vector<Case> cases{
        {"free spin, fresh", false, 23.9, "free -"},
        {"free spin, expired", false, 24.1, "- -"},
        {"free spin used", true, 0, "- paid"},
        {"paid spin, fresh", true, 23.9, "- paid"},
        {"paid spin, expired", true, 24.1, "- -"},
    };
    for (const Case& c : cases) {
        Restart();
        Wheel().OnLevelEnded(Result("level_004_01", true));
        if (c.useFree) {
            ASSERT_TRUE(Wheel().SpinFree(8).has_value());
        }
        Tick(1, 0.1);
        Tick(1, c.hours * kHour);
        EXPECT_EQ(Spins(), c.spins) << c.name;
        if (Wheel().HasFreeSpin() || Wheel().HasPaidSpin())
            EXPECT_NEAR(Wheel().GetSpinAvailabilityTime().MsLong() / 1000.0, (24 - c.hours) * kHour, 1.0) << c.name;
        else
            EXPECT_EQ(Wheel().GetSpinAvailabilityTime().MsLong(), 0) << c.name;
    }
}

// The free spin's prize and its use are one saved step taken before the
// wheel turns: a restart right after it neither spins again nor loses it.
TEST_F(FortuneWheelControllerTest, TheFreeSpinIsRolledUsedAndPaidInOneSave) {
    Restart();
    Wheel().OnLevelEnded(Result("level_004_01", true));
    const int gold = Gold();
    Engine::Random::Global().ScriptDraws({0});  // the first sector: 50 gold
    EXPECT_EQ(Wheel().SpinFree(8), std::optional<int>(0));
    Restart();
    EXPECT_EQ(Gold(), gold + 50);
    EXPECT_EQ(Spins(), "- paid");
    EXPECT_EQ(Wheel().SpinFree(8), std::nullopt) << "used";
    EXPECT_EQ(Gold(), gold + 50);
}

TEST_F(FortuneWheelControllerTest, TheWheelOpensByItselfOncePerGrantedFreeSpin) {
    Restart();
    EXPECT_FALSE(Wheel().TakeForceShow());
    Wheel().OnLevelEnded(Result("level_004_01", true));
    EXPECT_TRUE(Wheel().TakeForceShow());
    Restart();
    EXPECT_FALSE(Wheel().TakeForceShow()) << "the next map start, the spin still there";
    EXPECT_TRUE(Wheel().HasFreeSpin());
    Wheel().OnLevelEnded(Result("level_008_01", true));
    EXPECT_TRUE(Wheel().TakeForceShow()) << "a new free spin is due again";
}

TEST_F(FortuneWheelControllerTest, ASectorBeyondTheListIsLoggedAndGivesTheDefault) {
    Restart();
    const auto free = FortuneWheelController::GetFreeRewardInfo(8);
    EXPECT_EQ(free.RewardType, Velmoran::Game::Rewards::RewardType::LIVE);
    EXPECT_EQ(free.Count, 1);
    EXPECT_EQ(ErrorsLogged("Can't find FortuneWheel free reward with index 8"), 1u);
    const auto paid = FortuneWheelController::GetPaidRewardInfo(-1);
    ASSERT_EQ(paid.Rewards.size(), 1u);
    EXPECT_EQ(paid.Rewards[0].RewardType, Velmoran::Game::Rewards::RewardType::LIVE);
    EXPECT_EQ(ErrorsLogged("Can't find FortuneWheel paid reward with index -1"), 1u);
}

// The paid spin belongs to its own transaction: another product's success
// leaves it, and its own is rolled, used and paid with the purchase.
TEST_F(FortuneWheelControllerTest, APaidSpinIsDeliveredWithItsOwnPurchaseOnly) {
    Restart();
    Wheel().OnLevelEnded(Result("level_004_01", true));
    Wheel().SpinFree(8);
    Store().Script(Outcome::Succeed);
    Purchases().StartPurchase("gold_1", {});
    EXPECT_EQ(Spins(), "- paid");
    EXPECT_EQ(Wheel().TakePaidSpinResult(), std::nullopt);

    const int gold = Gold();
    Engine::Random::Global().ScriptDraws({0});  // the first pack: 500 gold
    BuySpin();
    EXPECT_EQ(Spins(), "- -");
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(Wheel().TakePaidSpinResult(), std::optional<int>(0));
    EXPECT_EQ(Wheel().TakePaidSpinResult(), std::nullopt) << "shown once";
}

// Killed while the purchase's grant is being written: the store hands the
// transaction over again, and the spin is rolled and paid then, once.
class FortuneWheelKillTest : public FortuneWheelControllerTest {
protected:
    FortuneWheelKillTest() { GTEST_FLAG_SET(death_test_style, "fast"); }
};

TEST_F(FortuneWheelKillTest, APaidSpinKilledBeforeItsGrantIsGrantedOnceAfterTheRestart) {
    Engine::LocalStore& store = Restart();
    Wheel().OnLevelEnded(Result("level_004_01", true));
    Wheel().SpinFree(8);
    Tick(1, 0.1);
    const int gold = Gold();
    EXPECT_EXIT(
        {
            KillingListener killer(Purchases(), KillingListener::Point::DuringTheSave);
            store.Initialize({{"wheel_spin", Engine::ProductType::Consumable, "$0.99"}}, killer);
            store.Script(Outcome::Succeed);
            store.InitiatePurchase("wheel_spin");
        },
        ::testing::KilledBySignal(SIGKILL), "");
    std::optional<int> sector;
    for (int run = 0; run < 2; ++run) {
        Restart();
        Tick(2, 0.1);
        if (run == 0) sector = Wheel().TakePaidSpinResult();
        ASSERT_TRUE(sector.has_value()) << "the spin is rolled at its delivery";
        EXPECT_EQ(Wheel().TakePaidSpinResult(), std::nullopt) << "run " << run;
        int prizeGold = 0;
        for (const auto& reward : FortuneWheelController::GetPaidRewardInfo(*sector).Rewards)
            if (reward.RewardType == Velmoran::Game::Rewards::RewardType::CURRENCY) prizeGold += reward.Count;
        EXPECT_EQ(Gold(), gold + prizeGold) << "run " << run;
        EXPECT_EQ(Spins(), "- -") << "run " << run;
        EXPECT_EQ(SavedPurchases(), "wheel_spin=1 granted=1 pending_effects=0") << "run " << run;
    }
}

}  // namespace
}  // namespace StoryTesting
