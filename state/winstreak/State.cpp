/*
 * Moves the streak between its record and the save's attributes, holding the numbers to limits the
 * caller takes from the current definitions.
 */
#include "state/winstreak/State.h"

#include <algorithm>

#include "state/SavedAttr.h"

namespace Velmoran::State::WinStreak {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

namespace {
constexpr const char* kRecord = "WinStreak.State";
}  // namespace

State& State::Load(XmlUtils::XmlElement node, int tiers, int dialDegrees) {
    IsActive = ReadSavedAttr(node, "is_active", IsActive, kRecord);
    // The upper limit is the tier count itself, since tiers count from 1: with four tiers, 0 to 4
    // are accepted.
    PrevTier = ReadSavedInt(node, "prev_tier", PrevTier, {0, tiers}, kRecord);
    CurrentTier = ReadSavedInt(node, "current_tier", CurrentTier, {0, tiers}, kRecord);
    // A negative limit is raised to 0, so the range never has its end below its start.
    DialProgress = ReadSavedInt(node, "dial_progress", DialProgress, {0, std::max(dialDegrees, 0)}, kRecord);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "is_active", IsActive);
    XmlUtils::AddAttrValue(elem, "prev_tier", PrevTier);
    XmlUtils::AddAttrValue(elem, "current_tier", CurrentTier);
    XmlUtils::AddAttrValue(elem, "dial_progress", DialProgress);
}

}  // namespace Velmoran::State::WinStreak
