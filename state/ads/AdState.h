#pragma once
#include "core/xml/XmlRecords.h"
#include "state/ads/RewardAdInfo.h"

namespace Velmoran::State::Ad {

// The ads state as the save keeps it (element "ads").
struct AdState {
    bool ConsentSent = false;          // "consent_sent": the consent event went out for this save
    RewardAdInfo CommonTimer;          // child "common_ads_timer": every placement but add-moves
    RewardAdInfo MovesTimer;           // child "moves_ads_timer": the add-moves placement
    int OfferwallRewardedCredits = 0;  // "offerwall_rewarded_credits": credits already paid as gold

    // A missing attribute or timer element keeps the new record's value.
    AdState& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Ad
