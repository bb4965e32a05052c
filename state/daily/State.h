#pragma once
#include "core/utils/DateTime.h"
#include "core/xml/XmlRecords.h"

namespace Quenzal::State::Daily {

// The daily reward chain as the save keeps it: attributes of "daily_rewards".
struct State {
    // "next_reward_time" (Unix seconds, game clock): claimable from then on.
    Utils::DateTime NextRewardTime = Utils::DateTime::MinValue();
    int CurrentDayIndex = 0;  // "rewarded_day_index": the day to claim next, 0 = DAY1
    int PrevDayIndex = 0;     // "prev_day_index": the day index after the last claim

    // Missing attributes read as the defaults above; day indexes lie in [0, lastDay].
    State& Load(Utils::XmlUtils::XmlElement node, int lastDay);
    void Save(Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Quenzal::State::Daily
