#pragma once
#include <map>
#include <string>

#include "core/xml/XmlRecords.h"
#include "state/time/OffTimer.h"

namespace Velmoran::State::RateUs {

// The rate-us prompt as the save keeps it: element "rate_us".
struct State {
    bool AlreadyRated = false;                    // "already_rated"
    bool NeverShowPopup = false;                  // "never_show_popup"
    std::map<std::string, bool> ShowedPlacements;  // "showed_placement": "id", "value"
    // "start_time" and "delta_time" of the element itself: the pause after a prompt.
    Quenzal::State::Common::OffTimer NextPopupTimer;

    // Missing values keep the ones above; a placement without an id is logged and left out.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::RateUs
