/*
 * Buys the pot through the local store, once in this process and once in a child process that is
 * killed while the grant is being written. After the kill the parent restarts on the files left
 * behind and reads the balance and the pot. FillPot has to come first, since the purchase grants
 * whatever the pot holds.
 */
#include <gtest/gtest.h>

#include "state/piggybank/PiggyBankController.h"
#include "tests/state/purchases/KillingListener.h"
#include "tests/state/purchases/PurchasesTest.h"

// The shipped bank (its pot sold as "piggy_bank"): the pot's gold comes with
// the bank's own purchase, once, also when the game is killed before the
// grant is written.
namespace StoryTesting {
namespace {

using Outcome = Engine::LocalStore::Outcome;
using Velmoran::State::PiggyBankController;

PiggyBankController& Piggy() { return *PiggyBankController::Instance(); }

class PiggyBankPurchaseTest : public PurchasesTest {
protected:
    // The fast style forks the child from the running test, so it starts with the filled pot; the
    // threadsafe style would run the test again from its beginning.
    PiggyBankPurchaseTest() { GTEST_FLAG_SET(death_test_style, "fast"); }
    void FillPot() {
        Restart();
        Piggy().AddCollectedGold(1200);
        Tick(1, 0.1);
    }
};

TEST_F(PiggyBankPurchaseTest, BuyingThePotMovesItsGoldToTheBalanceOnce) {
    FillPot();
    const int gold = Gold();
    Store().Script(Outcome::Succeed);
    Purchases().StartPurchase("gold_1", {});
    EXPECT_EQ(Piggy().CollectedGold(), 1200) << "another product leaves the pot";
    Purchases().StartPurchase("piggy_bank", {});
    // The other product, gold_1, brings 1000 and the pot its 1200.
    EXPECT_EQ(Gold(), gold + 1000 + 1200);
    EXPECT_EQ(Piggy().CollectedGold(), 0);
    Restart();
    EXPECT_EQ(Gold(), gold + 1000 + 1200);
    EXPECT_EQ(Piggy().CollectedGold(), 0);
}

TEST_F(PiggyBankPurchaseTest, APotKilledBeforeItsGrantIsGrantedOnceAfterTheRestart) {
    FillPot();
    const int gold = Gold();
    EXPECT_EXIT(
        {
            KillingListener killer(Purchases(), KillingListener::Point::DuringTheSave);
            Store().Initialize({{"piggy_bank", Engine::ProductType::Consumable, "$2.99"}}, killer);
            Store().Script(Outcome::Succeed);
            Store().InitiatePurchase("piggy_bank");
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The first run makes the grant that the killed process could not save; the second shows that
    // a further start adds nothing.
    for (int run = 0; run < 2; ++run) {
        Restart();
        Tick(2, 0.1);
        EXPECT_EQ(Gold(), gold + 1200) << "run " << run;
        EXPECT_EQ(Piggy().CollectedGold(), 0) << "run " << run;
    }
}

}  // namespace
}  // namespace StoryTesting
