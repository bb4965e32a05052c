#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/utils/DateTime.h"
#include "core/xml/XmlRecords.h"
#include "state/defs/economy/DailyTasksDefs.h"

namespace Velmoran::State::DailyTask {

// Today's place in the chain (element "day_progress").
struct DayProgress {
    int CurTaskIndex = 0;  // "cur_task_index"
    // Each "items_progress" ("id", "value"): what the won levels counted per goal id.
    std::map<std::string, int> ItemsProgressDict;

    // The task index lies in [0, tasks] (`tasks`: the chain's all done); a
    // child without an id is dropped, logged.
    DayProgress& Load(Quenzal::Utils::XmlUtils::XmlElement node, int tasks);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

// The element "daily_tasks". A new state rolls over into the next chain at
// the first query; a saved one without a readable "next_day_time" waits a day.
struct State {
    Quenzal::Utils::DateTime NextDayTime = Quenzal::Utils::DateTime::MinValue();  // "next_day_time"
    int CurrentDayIndex = -1;                                                     // "current_day_index"
    DailyTask::DayProgress DayProgress;                                           // child "day_progress"
    bool IsShown = false;  // "is_shown": the window opened by itself once

    // The day index lies in [-1, chains - 1], the task index within its chain.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node, const std::vector<DailyChainInfo>& chains);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::DailyTask
