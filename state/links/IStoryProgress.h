#pragma once
#include <string>

#include "state/defs/story/DialogueState.h"
#include "state/defs/story/TaskState.h"

namespace Velmoran::State {

// The story's tasks as the progress and map state read them; the task
// controller implements it.
class ITaskProgress {
public:
    virtual ~ITaskProgress() = default;
    // CLOSED for a task without a record.
    virtual Task::TaskState GetTaskState(const std::string& taskId) const = 0;
    // The stars put into the current map's tasks and those held reach what
    // the tasks need.
    virtual bool AllStarsIsCollected() const = 0;
};

// The dialogues' states; the dialogue controller implements it.
class IDialogueProgress {
public:
    virtual ~IDialogueProgress() = default;
    virtual DialogueState GetDialogueState(const std::string& dialogueId) const = 0;
};

}  // namespace Velmoran::State
