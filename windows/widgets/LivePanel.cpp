/*
 * Keeps a lives counter, its timer line and an unlimited icon in step with the lives controller.
 * Refresh rebuilds all three from the current state, so both events can call it without passing
 * anything on. Subscriptions last from activation to deactivation, while the shared landing point
 * for flying lives is set at begin and withdrawn on removal.
 */
#include "windows/widgets/LivePanel.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "events/EventManager.h"
#include "state/level/LevelController.h"
#include "state/lives/LivesController.h"
#include "state/locale/LocaleController.h"
#include "state/rewards/RewardHold.h"
#include "windows/flying/FlyingResourcesManager.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;
using Quenzal::State::LivesController;
using Quenzal::State::LocaleController;
using Tovask::Tools::FlyingResourcesManager;

void LivePanel::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(liveCountText, timerText, unlimitedIcon); }

Engine::GameObject* LivePanel::FlyTarget() const {
    // The count label is the preferred target; without one, lives fly to the panel itself.
    if (const auto* count = liveCountText.Get()) return &count->Object();
    return &Object();
}

void LivePanel::OnActivated() {
    timerChange_ = EventManager::Subscribe<Quenzal::Events::Lives_TimerChange>(this, &LivePanel::OnTimerChange);
    heldRewardsRelease_ =
        EventManager::Subscribe<Tovask::Events::HeldRewards_Release>(this, &LivePanel::OnHeldRewardsRelease);
}

void LivePanel::OnDeactivated() {
    timerChange_.Reset();
    heldRewardsRelease_.Reset();
}

void LivePanel::OnBegin() {
    FlyingResourcesManager::CurrentLiveTarget = FlyTarget();
    Refresh();
}

void LivePanel::OnRemoved() {
    // The shared target is cleared only while it is still this panel's, so that one set later by
    // another panel survives.
    if (FlyingResourcesManager::CurrentLiveTarget.Get() == FlyTarget()) FlyingResourcesManager::CurrentLiveTarget = nullptr;
}

void LivePanel::Refresh() {
    const auto* lives = LivesController::Instance();
    if (lives == nullptr) return;
    const auto* levels = State::LevelController::Instance();
    // Lives paid but still flying to the panel are not shown yet.
    const int count = State::RewardHold::Shown(Rewards::RewardType::LIVE, lives->Lives()) +
                      (levels && levels->IsLevelActive() ? 1 : 0);
    // With 4 lives to show and a level running, count is 5 here.
    const bool unlimited = lives->IsUnlimited();
    if (auto* icon = unlimitedIcon.Get()) icon->SetActive(unlimited);
    if (auto* text = liveCountText.Get()) {
        text->Object().SetActive(!unlimited);
        text->SetText(std::to_string(count));
    }
    auto* timer = timerText.Get();
    if (timer == nullptr) return;
    // Fullness is judged by the shown count, so the life added for a running level can already
    // make the panel read as full.
    if (unlimited) timer->SetText(GetFormatedTimeString(lives->UnlimitedTimer()));
    else if (count >= LivesController::MaxLives()) timer->SetText(LocaleController::Instance()->Trans("map/lives/full"));
    else timer->SetText(GetFormatedTimeString(lives->LiveTimer()));
}

std::string LivePanel::GetFormatedTimeString(Quenzal::State::Common::TimeDelta span) {
    // An overdue refill is about to be counted: it shows as no time left.
    const std::int64_t seconds = std::max<std::int64_t>(span.MsLong() / 1000, 0);
    // 93784 seconds split into 1 day, 2 hours and 3 minutes; the day format takes the first two
    // and drops the minutes.
    const std::int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    const auto* locale = LocaleController::Instance();
    if (days >= 1) return locale->TransFormat("common/days_hours_short_format", days, hours);
    if (hours >= 1) return locale->TransFormat("common/hours_minutes_short_format", hours, minutes);
    char text[16];
    // Less than an hour is left here, so minutes stay below 60: 249 seconds give "04:09".
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes), static_cast<int>(seconds % 60));
    return text;
}

}  // namespace Velmoran::Game::UI
