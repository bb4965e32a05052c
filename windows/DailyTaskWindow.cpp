/*
 * Shows the current daily task and pays out its gold. Show keeps the close callback and fills the
 * view, and OnUpdate refreshes the remaining time. A tap on the get button completes the stage,
 * grants and reports the reward, and starts a routine that flies the coins and then hides the
 * window or fills it with the next task. DailyTasksController has to exist before Show or a tap.
 * The close callback runs on the hide event, or from OnRemoved if the window goes while its
 * controller is still active.
 */
#include "windows/DailyTaskWindow.h"

#include <map>
#include <string>
#include <utility>

#include "events/EventManager.h"
#include "platform/Debug.h"
#include "platform/tween/UiTweens.h"
#include "presentation/windows/WindowType.h"
#include "state/GameState.h"
#include "state/dailytasks/DailyTasksController.h"
#include "state/locale/LocaleController.h"
#include "state/rewards/RewardController.h"
#include "state/rewards/RewardPackAnalytics.h"
#include "state/time/TimeController.h"
#include "windows/BindClick.h"
#include "windows/flying/FlyingResourcesManager.h"

namespace Velmoran::Game::UI {
namespace {

using Quenzal::Events::EventManager;
using Quenzal::Events::Window_Hide;
using State::DailyTaskInfo;
using State::DailyTasksController;

DailyTasksController& Tasks() { return *DailyTasksController::Instance(); }

// Keyed by StepIndex, which counts from 0 while the titles count from 1: step 0 takes
// task_title_1.
const std::map<int, std::string>& TitleKeys() {
    static const std::map<int, std::string> keys{
        {0, "daily_tasks/task_title_1"}, {1, "daily_tasks/task_title_2"}, {2, "daily_tasks/task_title_3"}};
    return keys;
}

}  // namespace

void DailyTaskWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(dailyTaskWindowAnimation, canvasGroup, rewardparticles, _flyingGoldPrebab, timer, goldReward,
              titleText, getButton, clockGamgeObject);
}

void DailyTaskWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(getButton, *this, &DailyTaskWindow::OnGetButtonClick);
    windowHide_ = EventManager::Subscribe<Window_Hide>(this, &DailyTaskWindow::OnWindowHide);
}

// A window taken away without hiding (its scene went) still lets its opener go on.
void DailyTaskWindow::OnRemoved() {
    // Dropped first so that no hide event reaches this window during the callback below. The
    // exchange empties closeCallback_ before the call, so nothing the callback sets off can run it
    // a second time.
    windowHide_.Reset();
    if (auto* controller = Controller(); controller && controller->Object().ActiveInHierarchy() && closeCallback_)
        std::exchange(closeCallback_, nullptr)();
}

void DailyTaskWindow::Show(const DailyTaskInfo& taskInfo, std::function<void()> closeCallback) {
    closeCallback_ = std::move(closeCallback);
    GameWindow::Show();
    InitView(taskInfo);
}

void DailyTaskWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

void DailyTaskWindow::OnWindowHide(const Window_Hide& e) {
    auto* window = e.Window.Get();
    // The subscription is not tied to this window, so the type picks out the events that concern
    // it.
    if (window && window->Type == Quenzal::Common::UI::WindowType::DailyTaskWindow && closeCallback_)
        closeCallback_();
}

void DailyTaskWindow::OnUpdate() {
    // RefreshTimer reaches the controller through Tasks(), which dereferences it unchecked.
    if (DailyTasksController::Instance()) RefreshTimer();
}

void DailyTaskWindow::InitView(const DailyTaskInfo& curTask) {
    if (curTask.Goals.size() > 1) Engine::Debug::LogError("displaying more than 1 element is not supported");
    InitText(curTask);
    if (auto* animation = dailyTaskWindowAnimation.Get(); animation && !curTask.Goals.empty())
        animation->InitView(curTask, curTask.Goals.front());
    RefreshTimer();
    const bool ready = Tasks().IsReady();
    if (auto* clock = clockGamgeObject.Get()) clock->SetActive(!ready);
    if (auto* get = getButton.Get()) get->Object().SetActive(ready);
}

void DailyTaskWindow::InitText(const DailyTaskInfo& curTask) {
    const auto title = TitleKeys().find(curTask.StepIndex);
    // A step without a title is logged and the old title stays, but the reward below is still
    // filled in.
    if (title == TitleKeys().end())
        Engine::Debug::LogError("cant find key index " + std::to_string(curTask.StepIndex) +
                                " in titleLocString dict");
    else if (auto* text = titleText.Get())
        text->SetText(Quenzal::State::LocaleController::Instance()->Trans(title->second));
    const auto& rewards = curTask.RewardPack.Rewards;
    // Only a single CURRENCY reward is shown: a count of 50 reads +50, while anything else leaves
    // the gold label as it was.
    if (rewards.size() != 1 || rewards.front().RewardType != Rewards::RewardType::CURRENCY) {
        Engine::Debug::LogError("only hard currency reward supported");
        return;
    }
    if (auto* gold = goldReward.Get()) gold->SetText("+" + std::to_string(rewards.front().Count));
}

void DailyTaskWindow::RefreshTimer() {
    Quenzal::State::Common::TimeDelta left;
    auto* text = timer.Get();
    if (text && Tasks().TryGetTimeSpanUntilEndTaskDay(left))
        text->SetText(Quenzal::State::TimeController::Instance()->ConvertTime(left));
}

void DailyTaskWindow::OnGetButtonClick() {
    const DailyTaskInfo* task = nullptr;
    if (!Tasks().TryGetCurTaskInfo(task, false)) {
        Engine::Debug::LogError("cant find active dailyTaskInfo");
        return;
    }
    // The stage and its reward are one save.
    auto batch = Quenzal::State::GameState::Instance()->BeginUnsaveGroup();
    // Completed before anything is granted, so a refused stage pays nothing.
    if (!Tasks().TryCompleteStage(*task)) return;
    const auto& pack = DailyTasksController::TryGetTaskReward(*task);
    State::RewardController::Instance()->GetRewards(pack);
    State::ReportRewardPack(pack, "daily_quest");
    StartRoutine(GetRewardsAnimRoutine());
}

Engine::Routine DailyTaskWindow::GetRewardsAnimRoutine() {
    if (auto* content = canvasGroup.Get()) Engine::Tweens::Fade(*content, 0, 0.25f);
    if (auto* particles = rewardparticles.Get()) particles->Play();
    // As long as the fade above, so the coins start once the content has faded out.
    co_await Engine::WaitForSeconds{0.25f};
    if (auto* coin = _flyingGoldPrebab.Get(); coin && goldReward)
        Tovask::Tools::FlyingResourcesManager::StartFlyGold(goldReward->Object().Position(), *coin, GOLD_COINS, 1);
    co_await Engine::WaitForSeconds{1};
    const DailyTaskInfo* next = nullptr;
    if (!Tasks().TryGetCurTaskInfo(next)) {
        Hide();
        co_return;
    }
    if (auto* content = canvasGroup.Get()) {
        Engine::Ref<DailyTaskWindow> self(this);
        // The fade-in waits 2.5 s and takes 0.2 s, and only then is InitView called, so the
        // collected task's face comes back first and the change to the next one is seen. With the
        // earlier waits of 0.25 s and 1 s, that is about 3.95 s after the tap. The Ref covers a
        // window that has gone by then.
        Engine::Tweens::Fade(*content, 1, 0.2f)->SetDelay(2.5f).OnComplete([self, next] {
            if (auto* window = self.Get()) window->InitView(*next);
        });
    }
}

}  // namespace Velmoran::Game::UI
