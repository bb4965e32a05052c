#pragma once
#include "core/xml/XmlRecords.h"
#include "state/time/OffTimer.h"

namespace Quenzal::State::Lives {

// The saved lives: the element "lives" carries the refill timer, the count and
// the unlimited flag; its child "unlimited" the unlimited span's timer.
struct State {
    Common::OffTimer LiveTimer = Common::OffTimer::Zero();       // "start_time", "delta_time"
    Common::OffTimer UnlimitedTimer = Common::OffTimer::Zero();  // child "unlimited"
    int Lives = -1;            // "lives"; -1 until a new profile gets the maximum
    bool IsUnlimited = false;  // "unlimited"

    // Lives in [0, maxLives]; a broken count is none, never a new profile's
    // full lives. `longestGrant` bounds an unlimited period saved in the future.
    State& Load(Utils::XmlUtils::XmlElement node, int maxLives, Common::TimeDelta longestGrant);
    void Save(Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Quenzal::State::Lives
