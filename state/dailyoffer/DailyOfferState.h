#pragma once
#include "core/xml/XmlRecords.h"

namespace Velmoran::State::Offers {

// The daily offer as the save keeps it: the element "daily_offers".
struct DailyOfferState {
    int CurOfferIndex = 0;            // "cur_offer_index": the pack offered next
    bool AlreadyBoughtOnDay = false;  // "already_bought_on_Day"

    // A missing attribute keeps the value above; a broken one too, logged.
    DailyOfferState& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Offers
