#pragma once
#include "core/xml/XmlRecords.h"

namespace Velmoran::State::Chests {

// The star chest as the save keeps it: attributes of "chests".
struct ChestState {
    int ReceivedStars = 0;        // "chest_stars_count": the stars in the chest now, surplus included
    int ReceivedChestsCount = 0;  // "chests_count": the chests opened so far

    // Missing attributes read as 0.
    ChestState& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Chests
