/*
 * Reads and writes the piggy bank's saved fields. Loading holds the gold, the countdown and the
 * interval index to the limits the caller passes, so a save made under other limits still gives a
 * state the controller can use.
 */
#include "state/piggybank/State.h"

#include <algorithm>
#include <string>

#include "state/SavedAttr.h"

namespace Velmoran::State::PiggyBank {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

namespace {
constexpr const char* kRecord = "PiggyBank.State";
}  // namespace

State& State::Load(XmlUtils::XmlElement node, int maxGold, int overflowAnimations, int intervals) {
    IsActive = ReadSavedAttr(node, "is_active", IsActive, kRecord);
    // A negative maximum is taken as 0, which keeps the lower bound from passing the upper one.
    CollectedGold = ReadSavedInt(node, "collected_gold", CollectedGold, {0, std::max(maxGold, 0)}, kRecord);
    WasShownCanBuy = ReadSavedAttr(node, "was_shown_can_buy", WasShownCanBuy, kRecord);
    WasOpenedByUser = ReadSavedAttr(node, "was_opened_by_user", WasOpenedByUser, kRecord);
    // The range is left open upwards so that an index past the list reaches the reduction below
    // instead of being dropped as broken.
    ForceShowFullIndex = ReadSavedInt(node, "force_show_full_index", -1, {-1, INT_MAX}, kRecord);
    // At least one place is assumed, which avoids a division by zero. With three intervals a saved
    // 7 becomes 1; without intervals a positive index becomes 0. The -1 of a pot not yet shown
    // passes untouched.
    if (const int places = std::max(intervals, 1); ForceShowFullIndex >= places) {
        const int place = ForceShowFullIndex % places;
        XmlUtils::SavedValuesDetail::Report(node, "force_show_full_index", std::to_string(ForceShowFullIndex),
                                            "past the interval list", std::to_string(place), kRecord);
        ForceShowFullIndex = place;
    }
    ReadSavedTimer(node, "force_show_timer", ForceShowTimer, kRecord);
    OverflowAnimCountdown =
        ReadSavedInt(node, "overflow_anim_countdown", OverflowAnimCountdown, {0, overflowAnimations}, kRecord);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "is_active", IsActive);
    XmlUtils::AddAttrValue(elem, "collected_gold", CollectedGold);
    XmlUtils::AddAttrValue(elem, "was_shown_can_buy", WasShownCanBuy);
    XmlUtils::AddAttrValue(elem, "was_opened_by_user", WasOpenedByUser);
    XmlUtils::AddAttrValue(elem, "force_show_full_index", ForceShowFullIndex);
    ForceShowTimer.Save(elem.append_child("force_show_timer"));
    XmlUtils::AddAttrValue(elem, "overflow_anim_countdown", OverflowAnimCountdown);
}

}  // namespace Velmoran::State::PiggyBank
