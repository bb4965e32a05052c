#include "state/daily/State.h"

#include "core/xml/XmlAttributes.h"

namespace Quenzal::State::Daily {

namespace XmlUtils = Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node) {
    NextRewardTime = XmlUtils::GetAttrValue(node, "next_reward_time", Utils::DateTime::MinValue());
    CurrentDayIndex = XmlUtils::GetAttrValue(node, "rewarded_day_index", 0);
    PrevDayIndex = XmlUtils::GetAttrValue(node, "prev_day_index", 0);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "next_reward_time", NextRewardTime);
    XmlUtils::AddAttrValue(elem, "rewarded_day_index", CurrentDayIndex);
    XmlUtils::AddAttrValue(elem, "prev_day_index", PrevDayIndex);
}

}  // namespace Quenzal::State::Daily
