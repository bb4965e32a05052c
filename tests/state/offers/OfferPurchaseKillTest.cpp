/*
 * Makes each purchase in a forked child that dies by SIGKILL while the grant is being saved, then
 * restarts the game twice in the parent process. The child's memory is lost with it, so only what
 * it left on disk can reach the parent. One parameterised body serves a sale offer, the daily
 * offer and a paid element of the triple offer, each row bringing its own check of delivery.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include "platform/Files.h"
#include "state/dailyoffer/DailyOfferController.h"
#include "state/offers/OffersController.h"
#include "state/trippleoffer/TrippleOfferController.h"
#include "tests/state/offers/OffersTest.h"

// An offer's purchase survives the game being killed while its grant is
// written: after the restart the store hands it over again and the offer's
// own effect is delivered once, with the product's pack, and never twice.
namespace StoryTesting {
namespace {

// Kills the process as the grant's save is written.
class KillingListener final : public Engine::IStoreListener {
public:
    explicit KillingListener(Engine::IStoreListener& game) : game_(game) {}

    void OnInitialized() override { game_.OnInitialized(); }
    void OnInitializeFailed(Engine::InitializationFailureReason reason) override { game_.OnInitializeFailed(reason); }
    void OnPurchaseFailed(const std::string& productId, Engine::PurchaseFailureReason reason) override {
        game_.OnPurchaseFailed(productId, reason);
    }
    Engine::PurchaseProcessingResult ProcessPurchase(const Engine::StoreTransaction& transaction) override {
        // Set only now, so writes made before the store hands the transaction over go through
        // unharmed. SIGKILL cannot be caught: no destructor or exit handler gets to finish the
        // save.
        Engine::Files::SetFaultInjector([](std::string_view step) {
            if (step == "write") std::raise(SIGKILL);
            return false;
        });
        game_.ProcessPurchase(transaction);
        // Forces out a save that the grant may only have queued, so that it meets the injector
        // above.
        Quenzal::State::GameState::Instance()->FlushSaves();
        std::raise(SIGKILL);
        return Engine::PurchaseProcessingResult::Pending;
    }

private:
    Engine::IStoreListener& game_;
};

struct Row {
    const char* product;
    int gold;  // the product's pack and the offer's own
    std::function<bool()> delivered;
};

class OfferPurchaseKillTest : public OffersTest, public ::testing::WithParamInterface<Row> {
protected:
    // The "fast" style forks without running the test again from its start, so the child inherits
    // the game and store as prepared here.
    OfferPurchaseKillTest() { GTEST_FLAG_SET(death_test_style, "fast"); }
};

TEST_P(OfferPurchaseKillTest, AKilledPurchaseDeliversTheOffersEffectOnceAfterTheRestart) {
    const Row& row = GetParam();
    // One save serves all rows: 100 gold is below the first offer's 150, which with a lost level
    // makes it ready, and zero lives meets the triple offer's show rule.
    StartWith("COMPLETED", "ACTIVE", 100, "", 0);
    Velmoran::State::OffersController::Instance()->RegisterLoseOnLevel();
    ASSERT_TRUE(Velmoran::State::OffersController::Instance()->OfferButtonIsReady());
    Tick(2, 0.1);
    Engine::LocalStore& store = Store();
    EXPECT_EXIT(
        {
            KillingListener killer(Purchases());
            store.Initialize({{row.product, Engine::ProductType::Consumable, "$1"}}, killer);
            store.Script(Engine::LocalStore::Outcome::Succeed);
            store.InitiatePurchase(row.product);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(row.delivered()) << "nothing was written";

    // The second run catches a repeated grant: for offer_01 the gold must stay at 2100, not reach
    // 4100.
    for (int run = 0; run < 2; ++run) {
        Restart();
        Tick(2, 0.1);
        EXPECT_TRUE(row.delivered()) << "run " << run;
        EXPECT_EQ(Gold(), 100 + row.gold) << "run " << run;
        EXPECT_TRUE(Store().PendingTransactions().empty()) << "finished at the store";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Offers, OfferPurchaseKillTest,
    ::testing::Values(
        Row{"offer_01", 2000, [] { return Velmoran::State::OffersController::Instance()->GetState().IsBought; }},
        Row{"daily", 5 + 100, [] { return Velmoran::State::DailyOfferController::Instance()->GetState().CurOfferIndex == 1; }},
        Row{"tripple_paid_0", 600,
            [] { return Velmoran::State::TrippleOfferController::Instance()->ElementIsBought("paid_0"); }}),
    [](const auto& info) { return std::string(info.param.product); });

}  // namespace
}  // namespace StoryTesting
