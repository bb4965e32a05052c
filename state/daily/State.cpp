/*
 * Reads and writes the due time and the two day indices of the reward chain as attributes of one
 * element, with the same names both ways.
 */
#include "state/daily/State.h"

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Quenzal::State::Daily {

namespace XmlUtils = Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node, int lastDay) {
    using namespace Velmoran::State;
    constexpr std::string_view record = "Daily.State";
    NextRewardTime = ReadSavedDueTime(node, "next_reward_time", kSavedDay, record, kSavedDayAheadSeconds);
    // The caller gives the last day, so with lastDay 6 the range is 0 to 6 and a loaded index fits
    // the Days enum.
    CurrentDayIndex = ReadSavedInt(node, "rewarded_day_index", 0, {0, lastDay}, record);
    PrevDayIndex = ReadSavedInt(node, "prev_day_index", 0, {0, lastDay}, record);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "next_reward_time", NextRewardTime);
    XmlUtils::AddAttrValue(elem, "rewarded_day_index", CurrentDayIndex);
    XmlUtils::AddAttrValue(elem, "prev_day_index", PrevDayIndex);
}

}  // namespace Quenzal::State::Daily
