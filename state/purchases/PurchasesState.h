#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/TimeDelta.h"
#include "core/xml/XmlRecords.h"

namespace Velmoran::State::Purchases {

// A granted purchase whose feature effect has not run yet (element
// "pending_effect": attributes "transaction" and "id", the product).
struct PendingEffect {
    std::string TransactionId;
    std::string ProductId;
};

// What was bought, as the save keeps it (element "purchases").
struct State {
    // Product id to the times it was bought (children "purchase": "id", "value").
    std::map<std::string, int> Purchases;
    // The play time when the first purchase finished ("conversion_time", in
    // the constant time-span form "[d.]hh:mm:ss[.fffffff]"; missing or
    // unreadable reads as zero).
    Quenzal::State::Common::TimeDelta ConversionTime;
    // The store's ids of every granted transaction (children "granted": "transaction").
    std::set<std::string> Granted;
    std::vector<PendingEffect> PendingEffects;

    State& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Purchases
