#include "map/MapHolder.h"

#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/daily/DailyRewardsController.h"
#include "windows/StartLevelWindow.h"

namespace Velmoran::Game::Map {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Events::EventManager;

void MapHolder::OnCreate() {
    SceneSingleton::OnCreate();
    EventManager::Subscribe<Tovask::Events::OnTaskComplete>(this, &MapHolder::OnTaskComplete);
}

void MapHolder::OnRemoved() {
    if (EventManager::Exists())
        EventManager::Unsubscribe<Tovask::Events::OnTaskComplete>(this, &MapHolder::OnTaskComplete);
    SceneSingleton::OnRemoved();
}

void MapHolder::Setup() {
    if (auto* zones = zonesManager.Get()) zones->Setup();
    if (auto* tasks = taskManager.Get()) tasks->Setup(true);
    UpdateState();
}

void MapHolder::UpdateState() { StartRoutine(UpdateStateRoutine()); }

void MapHolder::DisableAllButtons(bool instant) {
    if (auto* activator = mapElementsActivator.Get()) activator->DisableAll(instant);
}

// Runs may overlap (a later Setup while a run waits on a window); each ends
// with its own last step.
Engine::Routine MapHolder::UpdateStateRoutine() {
    ChangeReadyState(false);
    // Each feature that opens a window by itself takes its turn here, in the
    // chain's order, and is awaited until its window has hidden.
    if (auto* zones = zonesManager.Get()) co_await zones->UpdateState();
    if (auto* tasks = taskManager.Get()) co_await tasks->UpdateState();
    if (auto* dailyRewards = Quenzal::State::DailyRewardsController::Instance())
        co_await dailyRewards->TryShowRoutine();
    ChangeReadyState(true);
    EventManager::Fire(Tovask::Events::OnMapInited{});
    if (!WindowManager::Instance().HasWindows())
        if (auto* activator = mapElementsActivator.Get()) activator->TryActivateAll();
}

void MapHolder::ChangeReadyState(bool isReady) {
    isReady_ = isReady;
    // A listener may take itself off while it is told.
    const auto listeners = readyListeners_;
    for (const auto& [id, listener] : listeners) listener(isReady);
}

int MapHolder::AddReadyListener(ReadyListener listener) {
    readyListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void MapHolder::RemoveReadyListener(int id) {
    std::erase_if(readyListeners_, [id](const auto& entry) { return entry.first == id; });
}

void MapHolder::OnDotClick(const std::string& levelId) {
    WindowManager::ShowWindow<Game::UI::StartLevelWindow>(
        [levelId](Game::UI::StartLevelWindow& window) { window.Show(levelId, {}, false, std::nullopt); });
}

void MapHolder::OnTaskComplete(const Tovask::Events::OnTaskComplete&) { ChangeReadyState(false); }

}  // namespace Velmoran::Game::Map
