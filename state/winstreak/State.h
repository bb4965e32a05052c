#pragma once
#include "core/xml/XmlRecords.h"

namespace Velmoran::State::WinStreak {

// The win streak as the save keeps it: the attributes of "win_streak".
// Tiers count from 1; tier 0 is no streak.
struct State {
    bool IsActive = false;  // "is_active": the activation rule held at a win, for good
    int PrevTier = 0;       // "prev_tier": the tier before the last rise, until it was shown
    int CurrentTier = 0;    // "current_tier"
    int DialProgress = 0;   // "dial_progress": degrees of the current tier's dial

    // A missing attribute keeps the value above; a broken one too, logged.
    // Tiers lie in [0, tiers], the dial in [0, dialDegrees], the most degrees
    // a tier's dial has.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node, int tiers, int dialDegrees);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::WinStreak
