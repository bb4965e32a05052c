/*
 * Runs purchases through the local store and the controller, one table row per situation, and
 * compares what a purchase may touch: gold, save, transactions left at the store, events, the
 * cancelled window, metrics and log. A row buys through StartPurchase with the store's answer
 * scripted beforehand, or hands ProcessPurchase a transaction it has signed itself, or does both.
 */
#include "state/purchases/PurchasesController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "events/records/EconomyEvents.h"
#include "tests/state/purchases/PurchasesTest.h"
#include "tests/support/HeardEvents.h"

namespace StoryTesting {
namespace {

using Engine::LocalStore;
using Engine::PurchaseProcessingResult;
using Outcome = Engine::LocalStore::Outcome;

// A transaction signed with the install's key, for a store that hands over what it likes.
Engine::StoreTransaction Signed(const Velmoran::State::LocalReceiptValidator& key, const std::string& id,
                                const std::string& product) {
    // The payload is put together as plain text, so id and product must not need JSON escaping.
    const std::string payload = R"({"orderId":")" + id + R"(","productId":")" + product + R"("})";
    // The signature covers the exact text of the payload. That text is nested as a string, not as
    // an object, so writing out the receipt cannot reorder or reformat what was signed.
    nlohmann::json receipt = {{"Payload", {{"json", payload}, {"signature", key.Sign(payload)}}}};
    return {id, product, receipt.dump()};
}

// One row of the table: what is done, then what is expected afterwards. The forgedReceipts flag
// goes to Restart, before act runs.
struct Case {
    const char* name;
    bool forgedReceipts;
    // What the player and the store do, on a started game state.
    std::function<void(LocalStore& store, Velmoran::State::PurchasesController& purchases)> act;
    int goldAdded;
    std::string saved;
    std::size_t unfinished;  // left at the store
    int successes, failures;
    int reported;  // to the publisher's purchase metrics
};

class PurchasesControllerTable : public PurchasesTest, public ::testing::WithParamInterface<Case> {};

// Scripts the answer first, then buys. The outcome is captured by value, because the returned
// function runs after this call has ended.
const auto buyGold = [](Outcome outcome) {
    return [outcome](LocalStore& store, Velmoran::State::PurchasesController& purchases) {
        store.Script(outcome);
        purchases.StartPurchase("gold_1", {});
    };
};

TEST_P(PurchasesControllerTable, GrantsOnlyAValidatedTransactionOfAKnownProductOnce) {
    const Case& c = GetParam();
    LocalStore& store = Restart(true, c.forgedReceipts);
    const int before = Gold();
    // Both listeners are made after the start and before act, so they count what the row itself
    // causes.
    Testing::HeardEvents<Tovask::Events::Purchase_Success> successes;
    Testing::HeardEvents<Tovask::Events::Purchase_Fail> failures;
    c.act(store, Purchases());
    Tick(2, 0.1);  // the store hears of it the frame after the write
    EXPECT_EQ(Gold() - before, c.goldAdded);
    EXPECT_EQ(SavedPurchases(), c.saved);
    EXPECT_EQ(store.PendingTransactions().size(), c.unfinished);
    EXPECT_EQ(static_cast<int>(successes.records.size()), c.successes);
    EXPECT_EQ(static_cast<int>(failures.records.size()), c.failures);
    EXPECT_EQ(windows.cancelled, c.failures) << "each failure shows the purchase-cancelled window";
    EXPECT_EQ(ErrorsLogged("\"signature\""), 0u) << "no receipt is logged";
    int reported = 0;
    for (const auto& line : Logged()) {
        // A match adds 1, so the sum is the number of purchases reported.
        reported += line.text.find("Publisher SDK: purchase of '") != std::string::npos;
        EXPECT_EQ(line.text.find("signature"), std::string::npos) << line.text;
    }
    EXPECT_EQ(reported, c.reported);
}

const std::string kNothing = "granted=0 pending_effects=0";
const std::string kOneGold = "gold_1=1 granted=1 pending_effects=0";

// Cancel and Failure give one failure event each, Pending and ForgedReceipt none. The forged
// purchase stays at the store as its one unfinished transaction. UnknownProduct and
// OrderIdNotAText hand their transaction straight to the controller, so the store has nothing left
// to count.
INSTANTIATE_TEST_SUITE_P(
    Store, PurchasesControllerTable,
    ::testing::Values(
        Case{"Success", false, buyGold(Outcome::Succeed), 1000, kOneGold, 0, 1, 0, 1},
        Case{"Cancel", false, buyGold(Outcome::Cancel), 0, kNothing, 0, 0, 1, 0},
        Case{"Failure", false, buyGold(Outcome::Fail), 0, kNothing, 0, 0, 1, 0},
        Case{"Pending", false, buyGold(Outcome::Pending), 0, kNothing, 0, 0, 0, 0},
        Case{"LateCompletion", false,
             [](LocalStore& store, Velmoran::State::PurchasesController& purchases) {
                 // The purchase first stays open, then completes; the totals have to equal those
                 // of Success.
                 buyGold(Outcome::Pending)(store, purchases);
                 store.CompleteDeferred();
             },
             1000, kOneGold, 0, 1, 0, 1},
        Case{"ForgedReceipt", true, buyGold(Outcome::Succeed), 0, kNothing, 1, 0, 0, 0},
        Case{"ReplayedTransactionId", false,
             [](LocalStore& store, Velmoran::State::PurchasesController& purchases) {
                 store.Script(Outcome::Succeed);
                 purchases.StartPurchase("gold_1", {});
                 const auto* key = &InstallKey();
                 // The replay carries the id of the grant found in the save and a valid signature,
                 // so the record of that grant is what stops a second 1000.
                 const std::string granted = StateTesting::ReadXml("save.xml")
                                          .child("root").child("purchases").child("granted")
                                          .attribute("transaction").value();
                 EXPECT_EQ(purchases.ProcessPurchase(Signed(*key, granted, "gold_1")),
                           PurchaseProcessingResult::Complete) << "finished again, not granted again";
             },
             1000, kOneGold, 0, 1, 0, 1},
        Case{"UnknownProduct", false,
             [](LocalStore&, Velmoran::State::PurchasesController& purchases) {
                 const auto* key = &InstallKey();
                 // The signature is valid, so the purchase is reported to the metrics once
                 // although nothing is granted.
                 EXPECT_EQ(purchases.ProcessPurchase(Signed(*key, "t-1", "gold_99")), PurchaseProcessingResult::Pending)
                     << "left unfinished at the store";
             },
             0, kNothing, 0, 0, 0, 1},
        // A signed order whose fields are not texts is refused, logged, and nothing stops.
        Case{"OrderIdNotAText", false,
             [](LocalStore&, Velmoran::State::PurchasesController& purchases) {
                 const auto* key = &InstallKey();
                 // The orderId is a number here. The signature matches, so the refusal comes from
                 // the type of the field, and unlike the unknown product this purchase is not
                 // reported.
                 const std::string payload = R"({"orderId":7,"productId":"gold_1"})";
                 const nlohmann::json receipt = {{"Payload", {{"json", payload}, {"signature", key->Sign(payload)}}}};
                 EXPECT_EQ(purchases.ProcessPurchase({"7", "gold_1", receipt.dump()}), PurchaseProcessingResult::Pending);
             },
             0, kNothing, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace StoryTesting
