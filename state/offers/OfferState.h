#pragma once
#include <string>

#include "core/utils/DateTime.h"
#include "core/xml/XmlRecords.h"

namespace Velmoran::State::Offers {

// The sale offers as the save keeps them: the element "offers".
struct OfferState {
    std::string CurId;                  // "id": empty until the first offer starts
    bool IsShowed = false;              // "showed": the map opened it by itself
    bool IsBought = false;              // "bought"
    bool WasOpenedByUser = false;       // "was_opened_by_user"
    bool NotEnoughMoneyToBuy = false;   // "not_enough_money_to_buy": a gold check failed
    bool LoseOnLevel = false;           // "lose_on_level": a counted level was lost
    // "active_timer" (Unix seconds): when the current offer stops being active.
    Quenzal::Utils::DateTime ActiveTime = Quenzal::Utils::DateTime::MinValue();
    // "interval_timer": when its rest interval ends.
    Quenzal::Utils::DateTime IntervalTimer = Quenzal::Utils::DateTime::MinValue();

    // A missing attribute keeps the value above; a broken one too, logged.
    // Both times may lie up to a saved span ahead of now.
    OfferState& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Offers
