#pragma once
#include <map>
#include <string>

#include "core/xml/XmlRecords.h"
#include "state/time/OffTimer.h"

namespace Velmoran::State::OfferState {

// The triple offer as the save keeps it: the element "tripple_offer_controller".
struct Offer {
    using OffTimer = Quenzal::State::Common::OffTimer;

    OffTimer ActiveTime = OffTimer::Zero();      // child "active_time": the cycle's active period
    OffTimer ForceShowTimer = OffTimer::Zero();  // child "force_show_time": governs the next cycle
    std::map<std::string, bool> PurchasedItemsDict;  // children "elements_is_bought" ("id", "value")
    bool IsShown = false;            // "is_shown": the window was closed in this cycle
    bool AlreadyForceShown = false;  // "already_force_shown": the once-ever extra showing was used

    // A missing attribute or child keeps the value above; a broken one too,
    // logged, and a mark without an id is dropped. A timer may start up to
    // a saved span ahead of now (a close arms the next cycle in the future).
    Offer& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::OfferState
