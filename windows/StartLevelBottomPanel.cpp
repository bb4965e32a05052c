/*
 * Decides which of the strip's three icons are on and what a tap on each one opens. Every
 * activation asks the state controllers again, passes the answer to each icon's Init and assigns
 * its Clicked handler. The handlers are free functions that hold no panel state and look up what
 * they need at the time of the tap.
 */
#include "windows/StartLevelBottomPanel.h"

#include "presentation/windows/WindowManager.h"
#include "state/chests/ChestsController.h"
#include "state/dailytasks/DailyTasksController.h"
#include "state/map/MapElementsController.h"
#include "state/progress/ProgressController.h"
#include "state/winstreak/WinStreakController.h"
#include "windows/ChestHintWindow.h"
#include "windows/RewardSelectChestWindow.h"
#include "windows/WinStreakWindow.h"

namespace Velmoran::Game::UI {
namespace {

using Quenzal::Common::UI::WindowManager;

bool ChestsUnlocked() {
    const auto* rule = State::MapElementsController::GetConditionInfo(State::MapElementsController::Elements::CHESTS);
    const auto* progress = State::ProgressController::Instance();
    // Chests with no unlock rule are open from the start; with a rule but no progress controller
    // they count as locked.
    return !rule || (progress && progress->IsDoneOrEmpty(*rule));
}

void OpenChest(StarChestIconView&) {
    const auto* chests = State::ChestsController::Instance();
    // A missing controller leads to the hint window too, as if the chest were not ready.
    if (chests && chests->IsReadyToOpen())
        WindowManager::ShowWindow<RewardSelectChestWindow>([](RewardSelectChestWindow& window) { window.Show({}); });
    else
        WindowManager::ShowWindow<ChestHintWindow>([](ChestHintWindow& window) { window.Show(); });
}

void OpenWinStreak(WinStreakIconView&) {
    WindowManager::ShowWindow<WinStreakWindow>([](WinStreakWindow& window) { window.Show(); });
}

void OpenDailyTask(DailyTaskIconView&) {
    if (auto* tasks = State::DailyTasksController::Instance()) tasks->TryOpenWindow(nullptr);
}

}  // namespace

void StartLevelBottomPanel::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(chestIcon, streakIcon, dailyIcon);
}

void StartLevelBottomPanel::OnActivated() {
    const auto* tasks = State::DailyTasksController::Instance();
    const auto* streak = State::WinStreakController::Instance();
    if (auto* chest = chestIcon.Get()) {
        chest->Init(ChestsUnlocked());
        // Assignment replaces the previous handler, so repeated activations still give one call
        // per tap.
        chest->Clicked = OpenChest;
    }
    if (auto* daily = dailyIcon.Get()) {
        // A missing controller counts as an inactive feature; the streak below follows the same
        // rule.
        daily->Init(tasks && tasks->IsActive());
        daily->Clicked = OpenDailyTask;
    }
    if (auto* tier = streakIcon.Get()) {
        tier->Init(streak && streak->IsActive());
        tier->Clicked = OpenWinStreak;
    }
}

}  // namespace Velmoran::Game::UI
