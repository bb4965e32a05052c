/*
 * Shows the first goal of the current daily task, or hides its object when there is none to show.
 * Init does the drawing and reads the task, the progress and the ready state afresh from
 * DailyTasksController. Between OnActivated and OnDeactivated the view listens for finished tasks
 * and runs Init again, which turns it to whatever task is current by then.
 */
#include "windows/DailyTaskIconView.h"

#include <algorithm>
#include <string>

#include "core/logging/Log.h"
#include "windows/RewardCountText.h"
#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "state/dailytasks/DailyTasksController.h"
#include "windows/RaiseClickedOnTap.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;

void DailyTaskIconView::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(icon, progress, count, readyFX); }

void DailyTaskIconView::OnCreate() {
    if (auto* image = progress.Get()) image->MaterialInstance();
    RaiseClickedOnTap(*this);
}

void DailyTaskIconView::OnActivated() {
    dailyTaskFinished_ =
        EventManager::Subscribe<Tovask::Events::DailyTaskFinished>(this, &DailyTaskIconView::OnDailyTaskFinished);
}

void DailyTaskIconView::OnDeactivated() {
    dailyTaskFinished_.Reset();
}

void DailyTaskIconView::OnDailyTaskFinished(const Tovask::Events::DailyTaskFinished&) { Init(true); }

float DailyTaskIconView::FillFor(int done, int total) const {
    // With the default cap, 19 of 20 gives 0.95 and is cut to 0.9, while 20 of 20 stays 1. 25 of
    // 20 gives 1.25, skips the cap and is clamped to 1.
    float fill = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f;
    if (fill < 1) fill = std::min(fill, maxIncompleteFillAmount);
    return std::clamp(fill, 0.0f, 1.0f);
}

void DailyTaskIconView::Init(bool active) {
    auto* tasks = State::DailyTasksController::Instance();
    const State::DailyTaskInfo* task = nullptr;
    // The order matters: task is filled in by TryGetCurTaskInfo, and Goals.front() below needs a
    // non-empty list.
    if (!active || !tasks || !tasks->TryGetCurTaskInfo(task) || task->Goals.empty()) {
        Object().SetActive(false);
        return;
    }
    Object().SetActive(true);
    const std::string id = LowerCase(task->Goals.front().Name);
    std::string sprite;
    if (auto* image = icon.Get()) {
        // A missing sprite is only logged; the count, fill and effect are still set.
        if (sprites && sprites->TryGetValue(id, sprite))
            image->SetSprite(sprite);
        else
            Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::UI, "DailyTaskIconView can't find icon with id " + id);
    }
    const auto [done, total] = tasks->GetCompletedProgress();
    if (auto* text = count.Get()) text->SetText(std::to_string(done) + " / " + std::to_string(total));
    if (auto* image = progress.Get()) image->MaterialInstance().SetFloat("_Fill", FillFor(done, total));
    if (auto* fx = readyFX.Get()) {
        if (tasks->IsReady())
            fx->Play();
        else
            fx->Stop();
    }
}

}  // namespace Velmoran::Game::UI
