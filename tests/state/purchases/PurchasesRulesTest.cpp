/*
 * Runs the purchases controller against a scripted local store and checks what reaches the gold
 * balance, the save, the analytics and the store's list of pending transactions. Restart builds
 * the store and then the game state over what the last run left, so a second Restart in a test
 * checks what was really persisted. StartOn instead begins from XML written in the test. Buy
 * drives one successful purchase from script to start callback. The last test also takes hold of
 * the save writer's thread to fix the order between writing a grant and finishing it.
 */
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "state/links/IAnalytics.h"
#include "state/time/TimeController.h"
#include "tests/state/purchases/PurchasesTest.h"

namespace StoryTesting {
namespace {

using Outcome = Engine::LocalStore::Outcome;

// Keeps reward flows and first buys in call order and ignores gold flows, so tests can compare
// whole lists and catch extra or repeated reports.
struct AnalyticsRecorder : Velmoran::State::IAnalytics {
    void GoldFlow(int, std::string_view) override {}
    void RewardFlow(Velmoran::Game::Rewards::RewardType, int count, std::string_view source,
                    std::string_view id) override {
        // One string per granted reward, such as "shop_buy gold_1 1000": source, id, count.
        rewardFlows.push_back(std::string(source) + " " + std::string(id) + " " + std::to_string(count));
    }
    void FirstBuy(std::string_view productId) override { firstBuys.emplace_back(productId); }
    std::vector<std::string> rewardFlows, firstBuys;
};

class PurchasesRulesTest : public PurchasesTest {
protected:
    // The outcome is scripted before the purchase starts because the store consumes it during the
    // call. The callback must run before StartPurchase returns, as the flag is a local checked
    // right after. It tells only that the purchase started: the pack that cannot be granted passes
    // here too.
    void Buy(const std::string& product) {
        Store().Script(Outcome::Succeed);
        bool started = false;
        Purchases().StartPurchase(product, [&started](bool ok) { started = ok; });
        EXPECT_TRUE(started) << product;
    }
    AnalyticsRecorder analytics;
    // Declared after the recorder it refers to, so it is built over a live object and destroyed
    // first.
    Velmoran::State::OutletBinding<Velmoran::State::IAnalytics> analyticsBinding{analytics};
};

TEST_F(PurchasesRulesTest, OnlyTheFirstPurchaseEverSetsTheConversionTimeAndSendsFirstBuy) {
    Restart();
    Tick(30, 1.0);
    Quenzal::State::GameState::Instance()->Save();
    const auto playTime = Quenzal::State::TimeController::Instance()->TimeSinceInstall_UseTime();
    // Guards the comparison below: a conversion time that was never set is zero and would match a
    // play time of zero.
    ASSERT_GT(playTime.MsLong(), 0);
    Buy("gold_1");
    EXPECT_EQ(Purchases().GetConversionTime().MsLong(), playTime.MsLong());
    // Moves play time on by 30 more seconds, so a later purchase that overwrote the conversion
    // time would show a different value.
    Tick(30, 1.0);
    Buy("gold_1");
    Buy("pack_1");
    EXPECT_EQ(Purchases().GetConversionTime().MsLong(), playTime.MsLong());
    EXPECT_EQ(analytics.firstBuys, (std::vector<std::string>{"gold_1"}));
    // A pack reports one flow for each of its rewards: pack_1 gives 1500 and then three single
    // items, four entries for one purchase.
    EXPECT_EQ(analytics.rewardFlows, (std::vector<std::string>{"shop_buy gold_1 1000", "shop_buy gold_1 1000", "shop_buy pack_1 1500",
                                                    "shop_buy pack_1 1", "shop_buy pack_1 1", "shop_buy pack_1 1"}));
    EXPECT_TRUE(Purchases().IsPayingUser());
    // Purchases are counted per product, grants per transaction: 2 + 1 purchases leave three
    // grants.
    EXPECT_EQ(SavedPurchases(), "gold_1=2 pack_1=1 granted=3 pending_effects=0");
    Restart();
    EXPECT_EQ(Purchases().GetConversionTime().MsLong(), playTime.MsLong()) << "read back";
}

TEST_F(PurchasesRulesTest, AConversionTimeMissingOrUnreadableLoadsAsZero) {
    struct Row {
        std::string attribute;
        long long ms;
        bool logged;
    };
    // The second row is days.hours:minutes:seconds: 86400 + 7200 + 180 + 4.5 = 93784.5 seconds, or
    // 93784500 ms. The unreadable row stands last, so the rows before it are checked while no such
    // error has been logged.
    for (const Row& row : {Row{"", 0, false}, Row{R"(conversion_time="1.02:03:04.5000000")", 93784500, false},
                           Row{R"(conversion_time="yesterday")", 0, true}}) {
        Container::Destroy();
        StartOn(3140000, "<purchases " + row.attribute + R"(><purchase id="gold_1" value="1"/></purchases>)");
        EXPECT_EQ(Purchases().GetConversionTime().MsLong(), row.ms) << row.attribute;
        EXPECT_EQ(ErrorsLogged("conversion_time 'yesterday'") > 0, row.logged) << row.attribute;
        // Paying status follows from the saved purchase and holds even when the conversion time
        // reads as zero.
        EXPECT_TRUE(Purchases().IsPayingUser());
    }
}

TEST_F(PurchasesRulesTest, WithoutTheStoreTheShopGivesWayToTheNoConnectionWindow) {
    Restart(false);
    EXPECT_FALSE(Purchases().IsInitialized());
    // A store absent by design is told, not an error.
    EXPECT_EQ(ErrorsLogged("OnInitializeFailed"), 0u);
    EXPECT_TRUE(LoggedContaining("OnInitializeFailed: no store here ('PurchasingUnavailable')"));
    int closed = 0;
    EXPECT_FALSE(Purchases().TryOpenShop([&closed] { ++closed; }));
    EXPECT_EQ(closed, 1) << "the close callback runs at once";
    EXPECT_EQ(windows.noConnection, 1);
    EXPECT_EQ(windows.shops, 0);
    // Starts as true so that a callback that never runs fails the test, just as a wrong answer
    // would.
    bool started = true;
    Purchases().StartPurchase("gold_1", [&started](bool ok) { started = ok; });
    EXPECT_FALSE(started);

    Restart(true);
    // An empty close callback is allowed; the recorder tests it before calling.
    EXPECT_TRUE(Purchases().TryOpenShop({}));
    // The window recorder belongs to the fixture and keeps its counts across Restart, so this is
    // the first shop opened in the whole test.
    EXPECT_EQ(windows.shops, 1);
    EXPECT_TRUE(Purchases().IsAvailableToPurchase("gold_1"));
    EXPECT_FALSE(Purchases().IsAvailableToPurchase("gold_99"));
    EXPECT_EQ(Purchases().GetProductInfo("pack_2")->localizedPrice, "$4.99") << "the definitions' price";
}

// A ledger entry without its ids is dropped, logged; every well-formed grant
// up to the bound stays and still finishes its transaction without paying
// it again.
TEST_F(PurchasesRulesTest, TheLedgerDropsMalformedEntriesAndKeepsTheGrantsThatGuardPaidOrders) {
    Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Purchase, Quenzal::Utils::LogTag::State});
    // Creates the store and its signing key, which StartOn does not do and InstallKey needs below.
    Restart();
    std::string ledger = R"(<purchases><purchase id="gold_1" value="2"/><purchase value="5"/><granted/>)"
                         R"(<granted transaction=")" + std::string(513, 'x') + R"("/><pending_effect id="gold_1"/>)";
    // These fill the ledger exactly to its bound. The two malformed grants before them must not
    // take up places, or a good one would be pushed out.
    for (int i = 0; i < 1000; ++i) ledger += R"(<granted transaction="order-)" + std::to_string(i) + R"("/>)";
    StartOn(3140000, ledger + "</purchases>");
    EXPECT_EQ(ErrorsLogged("Entry <purchase id=\"\"> dropped: no \"id\""), 1u);
    EXPECT_EQ(ErrorsLogged("Entry <granted> dropped: no \"transaction\""), 1u);
    EXPECT_EQ(ErrorsLogged("Entry <granted> dropped: a \"transaction\" longer than any store's"), 1u);
    EXPECT_EQ(ErrorsLogged("Entry <pending_effect> dropped: no \"transaction\""), 1u);
    EXPECT_EQ(ErrorsLogged("entries <granted> dropped"), 0u);
    EXPECT_EQ(SavedPurchases(), "gold_1=2 granted=1000 pending_effects=0");

    const int gold = Gold();
    const auto* key = &InstallKey();
    // The first and last orders, to show that both ends of the ledger were kept.
    for (const std::string order : {"order-0", "order-999"}) {
        const std::string payload = R"({"orderId":")" + order + R"(","productId":"gold_1"})";
        // The signature covers the payload's exact text, so the same string is signed and
        // embedded. Building the JSON again could change its bytes and break the match.
        const nlohmann::json receipt = {{"Payload", {{"json", payload}, {"signature", key->Sign(payload)}}}};
        // Complete lets the store drop a transaction already paid in an earlier run, although
        // nothing is granted now.
        EXPECT_EQ(Purchases().ProcessPurchase({order, "gold_1", receipt.dump()}),
                  Engine::PurchaseProcessingResult::Complete) << order;
    }
    EXPECT_EQ(Gold(), gold) << "paid orders are not paid again";
    Buy("gold_1");
    // The count goes from 2 to 3, not to 5: the two replayed orders were not counted as purchases
    // either.
    EXPECT_EQ(SavedPurchases(), "gold_1=3 granted=1000 pending_effects=0") << "the oldest grant makes room";
}

// A feature's effect that could not run stays in the save and runs once
// when the feature is there again; a later purchase does not repeat it.
TEST_F(PurchasesRulesTest, AFeaturesEffectIsDeliveredOnceByTransaction) {
    Restart();
    // The exception must not escape the purchase: the pack is still granted, and only the effect
    // is left pending.
    Purchases().SetPurchaseEffect("gold_1", [](const std::string&) { throw std::runtime_error("window gone"); });
    Buy("gold_1");
    EXPECT_EQ(SavedPurchases(), "gold_1=1 granted=1 pending_effects=1");
    const int gold = Gold();

    Restart();
    std::vector<std::string> delivered;
    Purchases().SetPurchaseEffect("gold_1", [&delivered](const std::string& id) { delivered.push_back(id); });
    // Registering the effect delivers what is pending at once, with no purchase or update in
    // between.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(SavedPurchases(), "gold_1=1 granted=1 pending_effects=0");
    EXPECT_EQ(Gold(), gold) << "the pack is not granted again";
    Buy("gold_1");
    ASSERT_EQ(delivered.size(), 2u);
    // Two purchases of the same product pass different strings, so a feature can tell one delivery
    // from another.
    EXPECT_NE(delivered[0], delivered[1]);
    EXPECT_EQ(SavedPurchases(), "gold_1=2 granted=2 pending_effects=0");
}

// A pack whose second reward cannot be granted (a period beyond any span)
// grants nothing of it: not its gold either, nor is it counted or reported;
// the store keeps the transaction.
TEST_F(PurchasesRulesTest, APackThatCannotBeGrantedWholeGrantsNothingAndStaysAtTheStore) {
    // The gold stands first on purpose: granting reward by reward would pay it before reaching the
    // one that fails. UNLIMITED_LIVES counts hours, and two billion of them are about 228,000
    // years.
    UseDefs(R"(<levels><level id="a" difficulty_level="0"/></levels>
        <maps><map id="m"><zones><zone id="z"><level id="a"/></zone></zones></map></maps>
        <purchases><purchase id="broken" type="Consumable" price="$1"><rewards>
        <reward reward_type="CURRENCY" count="1000"/><reward reward_type="UNLIMITED_LIVES" count="2000000000"/>
        </rewards></purchase></purchases>)");
    Restart();
    const int before = Gold();
    Buy("broken");
    EXPECT_EQ(Gold(), before);
    EXPECT_FALSE(Purchases().IsPayingUser());
    EXPECT_TRUE(analytics.rewardFlows.empty());
    EXPECT_EQ(Store().PendingTransactions().size(), 1u);
    EXPECT_GE(ErrorsLogged("the pack of product 'broken' cannot be granted"), 1u);
}

// The store hears that a purchase is finished only once its grant is on
// disk: while the writer still holds the save, a kill would lose the pack.
TEST_F(PurchasesRulesTest, TheStoreKeepsThePurchaseUntilItsGrantIsWritten) {
    Restart();
    // The writer's thread sets held once it is inside a file operation, then waits there for
    // release.
    std::promise<void> held, release;
    const std::thread::id game = std::this_thread::get_id();
    // Only the first call off the game thread blocks. The thread is compared before the exchange,
    // so calls from the game thread do not use up the flag; a second pass would throw, as a
    // promise is set and its future taken only once. Returning false lets the file operation go
    // on.
    Engine::Files::SetFaultInjector([&held, &release, game, first = true](std::string_view) mutable {
        if (std::this_thread::get_id() != game && std::exchange(first, false)) {
            held.set_value();
            release.get_future().wait();
        }
        return false;
    });
    Buy("gold_1");
    held.get_future().wait();
    // Gives the controller a chance to finish the purchase too early, while the write is surely
    // still held.
    Quenzal::State::GameState::Instance()->Update();
    EXPECT_EQ(Store().PendingTransactions().size(), 1u) << "finished while its save was still being written";
    // Must come before FlushSaves, which would otherwise wait for a writer that is itself waiting
    // for this.
    release.set_value();
    Quenzal::State::GameState::Instance()->FlushSaves();
    // The injector refers to promises local to this test, so it is removed before they go out of
    // scope.
    Engine::Files::SetFaultInjector({});
    Quenzal::State::GameState::Instance()->Update();
    EXPECT_TRUE(Store().PendingTransactions().empty());
}

}  // namespace
}  // namespace StoryTesting
