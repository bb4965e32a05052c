#pragma once
#include <functional>
#include <memory>

#include "platform/Routine.h"

namespace Velmoran::State {

struct DailyTaskInfo;

// The daily task window as the daily tasks open it; the window layer sets the
// implementation (Outlet<IDailyTaskWindow>). Without one nothing opens and
// the close callback runs at once.
class IDailyTaskWindow {
public:
    virtual ~IDailyTaskWindow() = default;
    // Opens the window on the task now, over any window open; `closeCallback`,
    // when set, runs each time the window hides.
    virtual void Show(const DailyTaskInfo& task, std::function<void()> closeCallback) = 0;
    // The same once every window open, queued or loading has gone, as the
    // map's start-up opens its windows one after another. The wait returned
    // ends once that window has hidden, or once the request has come to
    // nothing (the window never opened).
    virtual std::shared_ptr<Engine::CustomWait> ShowInTurn(const DailyTaskInfo& task,
                                                           std::function<void()> closeCallback) = 0;
};

}  // namespace Velmoran::State
