#pragma once
#include <functional>
#include <memory>

#include "state/links/IDailyBonusWindow.h"
#include "state/links/IDailyTaskWindow.h"

namespace Velmoran::Game::UI {

// The daily bonus's and the daily tasks' windows as their controllers open them.
class DailyWindows final : public State::IDailyBonusWindow, public State::IDailyTaskWindow {
public:
    void Show() override;
    std::shared_ptr<Engine::CustomWait> WaitUntilHidden() override;
    void Show(const State::DailyTaskInfo& task, std::function<void()> closeCallback) override;
    std::shared_ptr<Engine::CustomWait> ShowInTurn(const State::DailyTaskInfo& task,
                                                   std::function<void()> closeCallback) override;
};

}  // namespace Velmoran::Game::UI
