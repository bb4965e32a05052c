#pragma once
#include "core/xml/XmlRecords.h"
#include "state/time/OffTimer.h"

namespace Velmoran::State {

// The unlimited-lives offer as the save keeps it: the element "unlimited_lives_controller".
struct UnlimitedLivesState {
    using OffTimer = Quenzal::State::Common::OffTimer;

    bool IsSkipped = false;  // "is_skipped": closed, and not yet due to open by itself again
    // Child "active_time": runs while the map button keeps the offer.
    OffTimer ActiveTime = OffTimer::Zero();
    // Child "force_show_time": starts one interval after the closing.
    OffTimer ForceShowTimer = OffTimer::Zero();

    // A missing or broken value keeps the new record's (broken ones logged).
    UnlimitedLivesState& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State
