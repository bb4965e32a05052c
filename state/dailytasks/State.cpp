/*
 * Reads and writes the saved place in the daily task chains. The day index is read first, because
 * the length of that chain bounds the task index that the nested day progress then reads. Saving
 * writes the same attribute and child names that loading looks up.
 */
#include "state/dailytasks/State.h"

#include <algorithm>

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlChildren.h"
#include "core/xml/XmlDicts.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::DailyTask {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

DayProgress& DayProgress::Load(XmlUtils::XmlElement node, int tasks) {
    // For 3 tasks the range is 0 to 3, one past the last task's index, so a finished chain
    // survives a reload.
    CurTaskIndex = ReadSavedInt(node, "cur_task_index", 0, {0, std::max(tasks, 0)}, "DailyTask.DayProgress");
    ItemsProgressDict.clear();
    XmlUtils::ForEachSavedEntry(node, "items_progress", "DailyTask.DayProgress",
                                [&](const std::string& id, XmlUtils::XmlElement child) {
                                    // If an id occurs twice, the later value replaces the earlier
                                    // one; the two are not summed.
                                    ItemsProgressDict[id] = ReadSavedAttr(child, "value", 0, "DailyTask.DayProgress");
                                });
    return *this;
}

void DayProgress::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "cur_task_index", CurTaskIndex);
    XmlUtils::SaveNodeDict(elem, "items_progress", ItemsProgressDict);
}

State& State::Load(XmlUtils::XmlElement node, const std::vector<DailyChainInfo>& chains) {
    constexpr std::string_view record = "DailyTask.State";
    NextDayTime = ReadSavedDueTime(node, "next_day_time", kSavedDay, record, kSavedDayAheadSeconds);
    CurrentDayIndex = ReadSavedInt(node, "current_day_index", -1, {-1, static_cast<int>(chains.size()) - 1}, record);
    // Index -1 has no chain, so it gives 0 tasks and is tested before the cast would turn it into
    // a huge unsigned index.
    const int tasks = CurrentDayIndex < 0 ? 0 : static_cast<int>(chains[static_cast<std::size_t>(CurrentDayIndex)].Tasks.size());
    // Without this reset, a node that lacks the child would leave the progress of an earlier load
    // in place.
    DayProgress = DailyTask::DayProgress{};
    if (XmlUtils::XmlElement day = XmlUtils::SelectSingleNode(node, "day_progress")) DayProgress.Load(day, tasks);
    IsShown = ReadSavedAttr(node, "is_shown", false, record);
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "next_day_time", NextDayTime);
    XmlUtils::AddAttrValue(elem, "current_day_index", CurrentDayIndex);
    DayProgress.Save(elem.append_child("day_progress"));
    XmlUtils::AddAttrValue(elem, "is_shown", IsShown);
}

}  // namespace Velmoran::State::DailyTask
