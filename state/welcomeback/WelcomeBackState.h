#pragma once
#include "core/xml/XmlRecords.h"
#include "state/time/OffTimer.h"

namespace Velmoran::State::WelcomeBack {

// The welcome-back gift as the save keeps it: element "welcome_back".
struct State {
    // Child "next_reward" ("start_time", "delta_time"); a new one is idle.
    Quenzal::State::Common::OffTimer NextReward;

    // A missing child keeps the idle timer.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::WelcomeBack
