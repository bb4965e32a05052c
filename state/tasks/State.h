#pragma once
#include <string>
#include <utility>

#include "core/xml/XmlRecords.h"
#include "common/OrderedDict.h"
#include "state/defs/DefsDict.h"
#include "state/defs/story/TaskInfo.h"
#include "state/defs/story/TaskState.h"

namespace Velmoran::State::Task {

// What the player did with one task: shown, stars put in, completed.
struct TaskProgress {
    std::string Id;
    TaskState State = TaskState::CLOSED;  // "state", by its exact name
    int ReceivedStars = 0;                // "stars", at most what the task asks

    TaskProgress() = default;
    explicit TaskProgress(std::string id) : Id(std::move(id)) {}
};

// The element "tasks": one "reward_received" per task, in the order the
// records were made.
struct State {
    OrderedDict<TaskProgress> Progress;

    // A record without an id or of a task `defined` does not hold is dropped,
    // logged.
    State& Load(Quenzal::Utils::XmlUtils::XmlElement node, const DefsDict<TaskInfo>& defined);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::Task
