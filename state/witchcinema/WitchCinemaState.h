#pragma once
#include "core/utils/DateTime.h"
#include "core/xml/XmlRecords.h"
#include "state/time/OffTimer.h"

namespace Velmoran::State::WitchCinema {

// The video chain as the save keeps it (element "witch_cinema").
struct WitchCinemaState {
    // The next video is due at its start plus its period.
    Quenzal::State::Common::OffTimer CooldownTimer{Quenzal::Utils::DateTime(), {}};
    bool AlreadyWatched = false;  // "alredy_started": a video was ever watched
    int ViewsInChain = 0;         // "views_in_chain": 0 to 4 between videos
    int TotalViews = 0;           // "total_views"
    Quenzal::Utils::DateTime LastOpen;  // "last_open": when the chain window last showed
    bool IsSkipped = false;       // "is_skipped": the chain window was closed at least once

    // "start_time" and "delta_time" first; a missing or unreadable attribute
    // keeps its default, and the views in the chain stay below `chainViews`.
    WitchCinemaState& Load(Quenzal::Utils::XmlUtils::XmlElement node, int chainViews);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::WitchCinema
