/*
 * Decides when the offer may open, how long its map button stays, and what its texts say, from one
 * saved state and the current definitions. Two timers work in turn: OnWindowHide sets the skip and
 * ForceShowTimer, TryResetOffer later lifts the skip, and ActivateOfferTimer starts ActiveTime,
 * which MapIconIsReady and the countdown read. The readiness checks look at the definitions on
 * each call, so a changed variant takes effect at once.
 */
#include "state/unlimitedlives/UnlimitedLivesController.h"

#include <stdexcept>

#include "core/logging/Log.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/lives/LivesController.h"
#include "state/locale/LocaleController.h"
#include "state/progress/ProgressController.h"
#include "state/purchases/PurchasesController.h"
#include "state/time/TimeController.h"

namespace Velmoran::State {

using Quenzal::Utils::DateTime;

void UnlimitedLivesController::Load(pugi::xml_node node) { state_ = UnlimitedLivesState{}.Load(node); }

void UnlimitedLivesController::Save(pugi::xml_node elem) { state_.Save(elem); }

void UnlimitedLivesController::OnDefsChange() {
    state_.ActiveTime.PostInit(Info().OfferDurationInterval);
    state_.ForceShowTimer.PostInit(Info().ForceShowInterval);
    Owner().Save();
}

const UnlimitedLivesInfo& UnlimitedLivesController::Info() { return DefsController::Instance()->GetUnlimitedLivesInfo(); }

// Reads neither the skip flag nor the timers, so a true result does not say that the interval
// since the last closing has passed; TryResetOffer answers that. A lives or purchases controller
// that does not exist yet gives false.
bool UnlimitedLivesController::IsReadyToForceShowWindow() const {
    const auto* lives = Quenzal::State::LivesController::Instance();
    const auto* purchases = PurchasesController::Instance();
    return lives && lives->Lives() <= 0 && !lives->IsUnlimited() &&
           ProgressController::Instance()->IsDone(Info().ShowCondition) && purchases &&
           purchases->IsAvailableToPurchase(Info().PurchaseId);
}

bool UnlimitedLivesController::TimerIsReady(const OffTimer& timer, TimeDelta cooldown) {
    return timer.NextTickDelta() <= cooldown;
}

bool UnlimitedLivesController::TimerIsReadyAndNotExpired(const OffTimer& timer, TimeDelta cooldown) {
    const TimeDelta left = timer.NextTickDelta();
    // The lower bound is strict: a timer with nothing left has expired and hides the map button,
    // while TimerIsReady would still accept it.
    return left <= cooldown && left > TimeDelta{};
}

bool UnlimitedLivesController::MapIconIsReady() const {
    return IsReadyToForceShowWindow() && TimerIsReadyAndNotExpired(state_.ActiveTime, Info().OfferDurationInterval);
}

bool UnlimitedLivesController::TryResetOffer() {
    // ForceShowTimer starts one interval after the closing, so a full period or less remaining
    // means the wait is over. With a 24-hour interval, closing at hour 0 puts the tick at hour 48,
    // and the test passes from hour 24.
    if (!TimerIsReady(state_.ForceShowTimer, Info().ForceShowInterval)) return false;
    state_.IsSkipped = false;
    Owner().Save();
    return true;
}

void UnlimitedLivesController::ActivateOfferTimer() {
    state_.ActiveTime = OffTimer(Info().OfferDurationInterval);
    Owner().Save();
}

void UnlimitedLivesController::OnWindowHide() {
    // Later closings must not move the timer, or opening the window by hand would keep postponing
    // the next opening by itself.
    if (state_.IsSkipped) return;
    const TimeDelta interval = Info().ForceShowInterval;
    const DateTime now = OffTimer::CurrentTime();
    state_.ForceShowTimer = OffTimer(now.AddTicks(interval.Span().count()), interval);
    state_.IsSkipped = true;
    Owner().Save();
}

bool UnlimitedLivesController::TryGetTimeDifferenceString(std::string& timeString) const {
    const TimeDelta left = GetTimeDifference();
    // The text is filled in even when the result is false.
    timeString = Quenzal::State::TimeController::Instance()->ConvertTime(left);
    return left > TimeDelta::FromSec(1);
}

int UnlimitedLivesController::GetUnlimitedLivesCount() {
    const PurchaseInfo* info = DefsController::Instance()->FindPurchaseInfo(Info().PurchaseId);
    if (info == nullptr || info->RewardPack.Rewards.empty()) throw std::runtime_error("rewards is empty");
    const auto& rewards = info->RewardPack.Rewards;
    // Extra rewards are only logged; the first one still supplies the type and the count.
    if (rewards.size() > 1)
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Defs, "offer supports only one award");
    if (rewards.front().RewardType != Game::Rewards::RewardType::UNLIMITED_LIVES)
        throw std::runtime_error("offer only supports unlimited lives");
    return rewards.front().Count;
}

std::string UnlimitedLivesController::GetTitleString() const {
    return Quenzal::State::LocaleController::Instance()->Trans(IsSkipped() ? "common/unlimited_lives/title_unlimited_lives"
                                                                           : "common/unlimited_lives/title_unlimited_over");
}

std::string UnlimitedLivesController::GetDescriptionString() {
    return Quenzal::State::LocaleController::Instance()->TransFormat("common/unlimited_lives/description",
                                                                     GetUnlimitedLivesCount());
}

std::string UnlimitedLivesController::GetDurationString() {
    return Quenzal::State::LocaleController::Instance()->TransFormat("common/unlimited_lives/duration",
                                                                     GetUnlimitedLivesCount());
}

}  // namespace Velmoran::State
