#pragma once
#include "core/xml/XmlRecords.h"
#include "common/PriceInfo.h"

namespace Velmoran::State::Balance {

// The player's two currencies as the save keeps them: the attributes of the
// "balance" element, the same names a price uses ("softCurrency",
// "hardCurrency"), so a price reads straight from it.
struct State {
    bool StartBalanceApplied = false;  // "start_balance_applied"
    int SoftCurrency = 0;              // "softCurrency"
    int HardCurrency = 0;              // "hardCurrency"

    // A missing or unreadable attribute reads as its default above.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;

    Common::PriceInfo Price() const { return {SoftCurrency, HardCurrency}; }
};

}  // namespace Velmoran::State::Balance
