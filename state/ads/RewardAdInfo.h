#pragma once
#include "core/xml/XmlRecords.h"
#include "common/TimeDelta.h"
#include "state/time/OffTimer.h"

namespace Velmoran::State {

// The cooldown of one group of video placements on the game clock. Ready
// until its first watched video; from then on ready again once its period
// has passed since the last one (a second early counts as passed).
class RewardAdInfo {
public:
    using TimeDelta = Quenzal::State::Common::TimeDelta;

    // After every load: the period from the definitions, a new record starting now.
    void Init(TimeDelta period);
    // A video was watched: the cooldown starts now.
    void ResetToCurrent();
    // Moves the start on by the whole periods that have gone by.
    void UpdateTimer() { time_.Check(); }
    // The end of the cooldown minus now; negative when it is over.
    TimeDelta GetTimeDifference() const { return time_.NextTickDelta(); }
    bool TimerIsReady() const;
    bool AlreadyWatched() const { return alreadyWatched_; }

    // "alredy_started", "start_time" (Unix seconds) and "delta_time" (ms);
    // a missing or unreadable one keeps the new record's value.
    RewardAdInfo& Load(Quenzal::Utils::XmlUtils::XmlElement node);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;

private:
    Quenzal::State::Common::OffTimer time_;
    TimeDelta timeBetweenAd_;
    bool alreadyWatched_ = false;
};

}  // namespace Velmoran::State
