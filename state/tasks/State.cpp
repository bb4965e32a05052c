/*
 * Turns the "reward_received" children into task records and back, with the task definitions
 * bounding what a save may claim. Load adds to Progress without emptying it first, so it is meant
 * to be called on a fresh State.
 */
#include "state/tasks/State.h"

#include <algorithm>

#include "core/xml/XmlAttributes.h"
#include "core/xml/XmlLists.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::Task {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node, const DefsDict<TaskInfo>& defined) {
    constexpr std::string_view kRecord = "Task.State";
    XmlUtils::ForEachSavedEntry(node, "reward_received", kRecord, [&](const std::string& id,
                                                                      XmlUtils::XmlElement child) {
        const TaskInfo& task = DefinitionOf(defined.Find(id));
        TaskProgress record(id);
        record.State = ReadSavedEnum(child, "state", record.State, kRecord);
        // The upper bound follows the current definition: a task that asks 5 stars gives the range
        // 0 to 5, and a negative ReqStars gives 0 to 0 instead of an inverted range.
        record.ReceivedStars = ReadSavedInt(child, "stars", 0, {0, std::max(task.ReqStars, 0)}, kRecord);
        Progress.Set(id, std::move(record));
    });
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    for (const auto& [id, record] : Progress) {
        XmlUtils::XmlElement child = elem.append_child("reward_received");
        XmlUtils::AddAttrValue(child, "id", id);
        XmlUtils::AddAttrValue(child, "state", record.State);
        XmlUtils::AddAttrValue(child, "stars", record.ReceivedStars);
    }
}

}  // namespace Velmoran::State::Task
