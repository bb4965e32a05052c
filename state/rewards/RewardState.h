#pragma once
#include "core/xml/XmlRecords.h"

namespace Velmoran::State::Rewards {

// The reward controller's record: the attributes of "rewards".
struct RewardState {
    int ReceivedWitchCinemaAdViews = 0;  // "received_witch_cinema_ad_views", only carried along

    // A missing attribute reads as 0; a broken one too, logged.
    RewardState& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Rewards
