/*
 * Switches between two icons according to whether lives are unlimited, and shows the remaining
 * unlimited time. It refreshes at begin and on every timer event received while active, borrowing
 * the time format of LivePanel.
 */
#include "windows/widgets/LoseLiveIcon.h"

#include "events/EventManager.h"
#include "state/lives/LivesController.h"
#include "windows/widgets/LivePanel.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;

void LoseLiveIcon::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(loseIcon, unlimIcon, timerText); }

void LoseLiveIcon::OnActivated() {
    timerChange_ = EventManager::Subscribe<Quenzal::Events::Lives_TimerChange>(this, &LoseLiveIcon::OnTimerChange);
}

void LoseLiveIcon::OnDeactivated() {
    timerChange_.Reset();
}

void LoseLiveIcon::Refresh() {
    const auto* lives = Quenzal::State::LivesController::Instance();
    if (!lives) return;
    const bool unlimited = lives->IsUnlimited();
    // The two icons get opposite states, so a change of mode swaps them.
    if (auto* icon = loseIcon.Get()) icon->SetActive(!unlimited);
    if (auto* icon = unlimIcon.Get()) icon->SetActive(unlimited);
    auto* timer = timerText.Get();
    if (!timer) return;
    // The label is disabled outside unlimited mode, because its old text is not cleared there.
    timer->SetEnabled(unlimited);
    if (unlimited) timer->SetText(LivePanel::GetFormatedTimeString(lives->UnlimitedTimer()));
}

}  // namespace Velmoran::Game::UI
