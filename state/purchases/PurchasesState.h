#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "common/TimeDelta.h"
#include "core/xml/XmlRecords.h"
#include "state/defs/DefsDict.h"
#include "state/defs/economy/PurchaseInfo.h"

namespace Velmoran::State::Purchases {

// A granted purchase whose feature effect has not run yet (element
// "pending_effect": attributes "transaction" and "id", the product).
struct PendingEffect {
    std::string TransactionId;
    std::string ProductId;
};

// What was bought, as the save keeps it (element "purchases").
struct State {
    // The store finishes a transaction the frame after its grant is written,
    // so only the newest grants can come back from it; older ones are let go
    // and the ledger stays small enough to be written whatever was read.
    static constexpr std::size_t kKeptGrants = 1000;
    // Far longer than any store's transaction id.
    static constexpr std::size_t kLongestTransactionId = 512;

    // Product id to the times it was bought (children "purchase": "id", "value").
    std::map<std::string, int> Purchases;
    // The play time when the first purchase finished ("conversion_time", in
    // the constant time-span form "[d.]hh:mm:ss[.fffffff]"; missing or
    // unreadable reads as zero).
    Quenzal::State::Common::TimeDelta ConversionTime;
    // The store's ids of the granted transactions, oldest first, the newest
    // kKeptGrants (children "granted": "transaction").
    std::vector<std::string> Granted;
    std::vector<PendingEffect> PendingEffects;

    bool IsGranted(const std::string& transactionId) const;
    void AddGranted(const std::string& transactionId);

    // A count of a product `defined` does not hold, a grant or an effect
    // without its ids (or with one longer than any store's) and an effect
    // of an unknown product are dropped, logged; so are the grants and the
    // effects beyond the newest kKeptGrants, in one line each.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node, const DefsDict<PurchaseInfo>& defined);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Purchases
