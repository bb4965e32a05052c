#include "state/dailytasks/State.h"

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlChildren.h"
#include "core/xml/XmlDicts.h"

namespace Velmoran::State::DailyTask {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using Quenzal::Utils::DateTime;

DayProgress& DayProgress::Load(XmlUtils::XmlElement node) {
    CurTaskIndex = XmlUtils::GetAttrValue(node, "cur_task_index", 0);
    const auto items = XmlUtils::LoadNodeDict(node, "items_progress", std::int32_t{0});
    ItemsProgressDict = std::map<std::string, int>(items.begin(), items.end());
    return *this;
}

void DayProgress::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "cur_task_index", CurTaskIndex);
    XmlUtils::SaveNodeDict(elem, "items_progress", ItemsProgressDict);
}

State& State::Load(XmlUtils::XmlElement node) {
    NextDayTime = XmlUtils::GetAttrValue(node, "next_day_time", DateTime::MaxValue());
    CurrentDayIndex = XmlUtils::GetAttrValue(node, "current_day_index", -1);
    DayProgress = DailyTask::DayProgress{};
    if (XmlUtils::XmlElement day = XmlUtils::SelectSingleNode(node, "day_progress")) DayProgress.Load(day);
    IsShown = XmlUtils::GetAttrValue(node, "is_shown", false);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "next_day_time", NextDayTime);
    XmlUtils::AddAttrValue(elem, "current_day_index", CurrentDayIndex);
    DayProgress.Save(elem.append_child("day_progress"));
    XmlUtils::AddAttrValue(elem, "is_shown", IsShown);
}

}  // namespace Velmoran::State::DailyTask
