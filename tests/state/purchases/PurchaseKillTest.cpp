/*
 * Kills a child process in the middle of buying gold_1, then restarts twice in the parent on the
 * files left behind. The parameter decides whether the grant is on disk at the kill; both ways
 * have to end with one grant and nothing pending at the store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Files.h"
#include "tests/state/purchases/KillingListener.h"
#include "tests/state/purchases/PurchasesTest.h"

// A purchase survives the game being killed: granted once after the
// restart, never twice, never lost.
namespace StoryTesting {
namespace {

using Engine::LocalStore;

class PurchaseKillTest : public PurchasesTest, public ::testing::WithParamInterface<KillingListener::Point> {
protected:
    // The fast style forks the running process, so the child has the store and the controller that
    // Restart set up.
    PurchaseKillTest() { GTEST_FLAG_SET(death_test_style, "fast"); }
};

TEST_P(PurchaseKillTest, AKilledPurchaseIsGrantedOnceAfterTheRestart) {
    LocalStore& store = Restart();
    const int before = Gold();
    const std::string savedBefore = SavedPurchases();
    EXPECT_EXIT(
        {
            KillingListener killer(Purchases(), GetParam());
            store.Initialize({{"gold_1", Engine::ProductType::Consumable, "$0.99"}}, killer);
            store.Script(LocalStore::Outcome::Succeed);
            store.InitiatePurchase("gold_1");
        },
        ::testing::KilledBySignal(SIGKILL), "");
    const bool savedInTime = GetParam() == KillingListener::Point::AfterTheSave;
    EXPECT_EQ(SavedPurchases(), savedInTime ? "gold_1=1 granted=1 pending_effects=0" : savedBefore);

    // If the grant was not saved, run 0 makes it; if it was, run 0 adds no gold and the
    // transaction is just finished at the store. Run 1 would show a second grant.
    for (int run = 0; run < 2; ++run) {
        Restart();
        Tick(2, 0.1);  // the store hears of it the frame after the write
        EXPECT_EQ(Gold(), before + 1000) << "run " << run;
        EXPECT_EQ(SavedPurchases(), "gold_1=1 granted=1 pending_effects=0") << "run " << run;
        EXPECT_TRUE(Store().PendingTransactions().empty()) << "finished at the store";
    }
}

INSTANTIATE_TEST_SUITE_P(Kill, PurchaseKillTest,
                         ::testing::Values(KillingListener::Point::DuringTheSave, KillingListener::Point::AfterTheSave),
                         [](const auto& info) {
                             return info.param == KillingListener::Point::DuringTheSave ? "DuringTheSave"
                                                                                       : "AfterTheSave";
                         });

}  // namespace
}  // namespace StoryTesting
