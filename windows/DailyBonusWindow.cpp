/*
 * Runs the window as a two-state screen: Show refreshes the days and the offer and puts up the tap
 * prompt, and the reward event then trades the prompt for the close button. The subscription lasts
 * from OnCreate to OnRemoved, not just while the window is shown. Hiding goes through the window's
 * controller.
 */
#include "windows/DailyBonusWindow.h"

#include "events/EventManager.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;

void DailyBonusWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(closeButton, tapPrompt, dailyRewardsView, dailyOffer);
}

void DailyBonusWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(closeButton, *this, &DailyBonusWindow::Hide);
    dailyRewardCompleted_ =
        EventManager::Subscribe<Tovask::Events::DailyRewardCompleted>(this, &DailyBonusWindow::OnDailyRewardCompleted);
}

void DailyBonusWindow::OnRemoved() {
    dailyRewardCompleted_.Reset();
}

void DailyBonusWindow::Show() {
    GameWindow::Show();
    if (auto* view = dailyRewardsView.Get())
        for (auto& cell : view->dailyBonus)
            if (auto* day = cell.Get()) day->Init();
    // Set again at every Show, since OnDailyRewardCompleted leaves the button and the prompt the
    // other way round.
    if (auto* close = closeButton.Get()) close->Object().SetActive(false);
    if (auto* prompt = tapPrompt.Get()) prompt->SetActive(true);
    if (auto* offer = dailyOffer.Get()) offer->Refresh();
}

void DailyBonusWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

void DailyBonusWindow::OnDailyRewardCompleted(const Tovask::Events::DailyRewardCompleted&) {
    if (auto* close = closeButton.Get()) close->Object().SetActive(true);
    if (auto* prompt = tapPrompt.Get()) prompt->SetActive(false);
}

}  // namespace Velmoran::Game::UI
