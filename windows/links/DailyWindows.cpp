#include "windows/links/DailyWindows.h"

#include "presentation/windows/WindowManager.h"
#include "windows/DailyBonusWindow.h"
#include "windows/DailyTaskWindow.h"
#include "windows/WaitUntilWindowHide.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;

// Queued behind any window open or loading, which would make a direct open
// be dropped and its opener wait for ever.
void DailyWindows::Show() {
    WindowManager::EnqueueCallback(
        [] { WindowManager::ShowWindow<DailyBonusWindow>([](DailyBonusWindow& window) { window.Show(); }); });
}

std::shared_ptr<Engine::CustomWait> DailyWindows::WaitUntilHidden() {
    return std::make_shared<WaitUntilWindowHide>(Quenzal::Common::UI::WindowType::DailyBonusWindow);
}

namespace {

// The task lives in the definitions, which outlast the window's loading.
void ShowTask(const State::DailyTaskInfo& task, std::function<void()> closeCallback) {
    WindowManager::ShowWindow<DailyTaskWindow>(
        [&task, closeCallback = std::move(closeCallback)](DailyTaskWindow& window) { window.Show(task, closeCallback); });
}

}  // namespace

void DailyWindows::Show(const State::DailyTaskInfo& task, std::function<void()> closeCallback) {
    ShowTask(task, std::move(closeCallback));
}

std::shared_ptr<Engine::CustomWait> DailyWindows::ShowInTurn(const State::DailyTaskInfo& task,
                                                             std::function<void()> closeCallback) {
    auto hidden = WaitUntilWindowHide::ForRequest(Quenzal::Common::UI::WindowType::DailyTaskWindow);
    WindowManager::EnqueueCallback([&task, closeCallback = std::move(closeCallback)] { ShowTask(task, closeCallback); });
    return hidden;
}

}  // namespace Velmoran::Game::UI
