/*
 * Moves the count of lives by the clock and on request, and tells listeners, the save and the
 * notification about it. The count, the refill timer and the unlimited span sit in one saved
 * state: Update advances it with time, while the drop, restore, grant and buy methods change it
 * directly and finish in ChangedAndSaved. The state therefore has to be complete before that call.
 * PostLoad has to follow Load, since it gives the refill timer its period.
 */
#include "state/lives/LivesController.h"

#include <algorithm>

#include "core/utils/Saturating.h"
#include "events/EventManager.h"
#include "events/records/StateEvents.h"
#include "state/GameState.h"
#include "state/balance/BalanceController.h"
#include "state/DefsController.h"
#include "state/links/IAnalytics.h"
#include "state/links/INotifications.h"
#include "state/links/Outlet.h"

namespace Quenzal::State {
namespace {

using Common::OffTimer;
using Common::TimeDelta;
using Events::EventManager;
using Velmoran::State::BalanceController;
using Velmoran::State::DefsController;
using Velmoran::State::Outlet;

// Without definitions (a game state built without them) there are no lives to refill.
const Velmoran::State::CommonInfo& Defs() {
    // Static because Defs returns a reference, which has to stay valid after the call.
    static const Velmoran::State::CommonInfo none;
    const DefsController* defs = DefsController::Instance();
    return defs ? defs->Common() : none;
}

TimeDelta LongestUnlimitedGrant() {
    const DefsController* defs = DefsController::Instance();
    return defs ? defs->Defs().LongestUnlimitedGrant : TimeDelta::Zero;
}

// The notification comes this long before the lives are expected full.
constexpr TimeDelta kNotificationLead = TimeDelta::FromMsLong(5 * 60 * 1000);
constexpr TimeDelta kShortestNotifiedPeriod = TimeDelta::FromMsLong(1000);

}  // namespace

int LivesController::MaxLives() { return Defs().MaxLives; }

TimeDelta LivesController::MaxLiveTimer() { return Defs().RestoreLiveTime; }

Velmoran::State::Common::PriceInfo LivesController::RestoreLivePrice() { return Defs().RestoreLivePrice; }

void LivesController::PostInit() {
    // Only a negative count is replaced; zero is a real count and stays.
    if (state_.Lives < 0) state_.Lives = MaxLives();
}

void LivesController::Load(pugi::xml_node node) {
    state_.Load(node, MaxLives(), LongestUnlimitedGrant());
}

void LivesController::PostLoad() {
    state_.LiveTimer.PostInit(MaxLiveTimer());
    OnLivesHadChanged();
    OnLiveTimerHadChanged();
}

void LivesController::Save(pugi::xml_node elem) { state_.Save(elem); }

// Both timers run on the game's UTC clock, read once for the frame's checks.
void LivesController::Update() {
    const Utils::DateTime now = OffTimer::CurrentTime();
    // The ended span is handled before the refill: it fills the lives, so the periods counted
    // below add nothing in the same frame.
    if (state_.UnlimitedTimer.Check(now) > 0) {
        state_.IsUnlimited = false;
        // With the period back at zero, the next grant starts at its own moment instead of
        // lengthening the ended span.
        state_.UnlimitedTimer = OffTimer::Zero();
        RestoreAllLives();
    }
    // Checked at full lives too, so that the start keeps up with the clock
    // and a later drop finds the timer current.
    const int periods = state_.LiveTimer.Check(now);
    if (!IsMaxLives() && periods > 0) {
        // Several periods can pass between two checks: with a maximum of 5, 2 lives and 4 periods
        // give 6, cut to 5.
        state_.Lives = std::min(Utils::AddToCount(state_.Lives, periods), MaxLives());
        // The timer event needs no call here: the count is part of ShownTimer, so the comparison
        // below sees the change and fires it.
        OnLivesHadChanged();
        Owner().Save();
    }
    // Compares whole seconds, so a running timer fires about once a second and not on every frame.
    // An empty shown_ differs from any value, which makes the first check fire.
    if (shown_ != ShownAt(now)) OnLiveTimerHadChanged();
}

TimeDelta LivesController::LiveTimer() const { return LiveTimerAt(OffTimer::CurrentTime()); }

TimeDelta LivesController::UnlimitedTimer() const { return UnlimitedTimerAt(OffTimer::CurrentTime()); }

TimeDelta LivesController::LiveTimerAt(Utils::DateTime now) const {
    return IsMaxLives() ? TimeDelta::Zero : state_.LiveTimer.NextTickDelta(now);
}

TimeDelta LivesController::UnlimitedTimerAt(Utils::DateTime now) const {
    return IsUnlimited() ? state_.UnlimitedTimer.NextTickDelta(now) : TimeDelta::Zero;
}

void LivesController::ChangedAndSaved() {
    OnLivesHadChanged();
    OnLiveTimerHadChanged();
    Owner().Save();
}

void LivesController::DropLive() {
    if (IsUnlimited()) return;
    // Only a drop from full lives restarts the period. Below the maximum the running one goes on,
    // so another drop does not push the next life back.
    if (IsMaxLives()) {
        state_.LiveTimer.StartTime = state_.LiveTimer.CurrentTimerTime();
        state_.LiveTimer.DeltaTime = MaxLiveTimer();
    }
    beforeDropCount_ = state_.Lives;
    state_.Lives = std::max(state_.Lives - 1, 0);
    ChangedAndSaved();
}

void LivesController::RestoreDroppedLive() {
    if (IsUnlimited()) return;
    // Lives above the maximum survive a drop and its return: with a maximum of 5, a drop from 7
    // leaves 6, and the cap of 7 lets it go back to 7. A cap of 5 would take a life instead of
    // giving one.
    const int cap = std::max(beforeDropCount_, MaxLives());
    state_.Lives = std::min(Utils::AddToCount(state_.Lives, 1), cap);
    ChangedAndSaved();
}

bool LivesController::TryRestoreOneLive() {
    if (IsMaxLives()) return false;
    state_.Lives = Utils::AddToCount(state_.Lives, 1);
    ChangedAndSaved();
    return true;
}

void LivesController::ForceAddLive(int count) {
    state_.Lives = Utils::AddToCount(state_.Lives, count);
    ChangedAndSaved();
}

void LivesController::AddUnlimitedTime(TimeDelta time) {
    OffTimer& timer = state_.UnlimitedTimer;
    const TimeDelta old = timer.DeltaTime;
    // No period, no unlimited lives: a flag without one would never end.
    if ((old + time).MsLong() <= 0) return;
    // Only the first grant sets the start; later ones lengthen the period. A grant of 30 minutes
    // made 10 minutes into a span of 60 gives a period of 90, with 80 left.
    if (old.IsZero()) timer.StartTime = timer.CurrentTimerTime();
    timer.DeltaTime = old + time;
    state_.IsUnlimited = true;
    RestoreAllLives();
}

void LivesController::RestoreAllLives() {
    // A surplus is kept: 7 lives with a maximum of 5 stay 7.
    state_.Lives = std::max(state_.Lives, MaxLives());
    ChangedAndSaved();
}

bool LivesController::IsCanBuyRestoreLive() const {
    if (IsMaxLives()) return false;
    const BalanceController* balance = BalanceController::Instance();
    return balance && balance->IsEnough(RestoreLivePrice());
}

bool LivesController::TryBuyMaxLives() {
    if (!IsCanBuyRestoreLive()) return false;
    const auto price = RestoreLivePrice();
    // The gold and the lives it buys are one save.
    auto batch = Owner().BeginUnsaveGroup();
    // The instance is not null here, because IsCanBuyRestoreLive returns true only with a balance
    // controller.
    BalanceController::Instance()->SubBalance(price);
    if (auto* analytics = Outlet<Velmoran::State::IAnalytics>::Get()) analytics->GoldFlow(price.HardCurrency(), "lives");
    RestoreAllLives();
    return true;
}

void LivesController::OnLivesHadChanged() {
    EventManager::Fire(Events::Lives_CountChange{state_.Lives});
    ScheduleLivesNotification();
}

void LivesController::OnLiveTimerHadChanged() {
    const Utils::DateTime now = OffTimer::CurrentTime();
    // Stored before the event goes out, so that Update next compares with what the listeners were
    // last told.
    shown_ = ShownAt(now);
    EventManager::Fire(Events::Lives_TimerChange{OffTimer::IsAvailable(), LiveTimerAt(now)});
}

LivesController::ShownTimer LivesController::ShownAt(Utils::DateTime now) const {
    return {OffTimer::IsAvailable(), state_.Lives, LiveTimerAt(now).MsLong() / 1000,
            UnlimitedTimerAt(now).MsLong() / 1000};
}

// Full lives are expected once the running period has ended and one more
// period has passed for every further missing life. With full lives the delay
// is the lead time or more below zero.
void LivesController::ScheduleLivesNotification() const {
    auto* notifications = Outlet<Velmoran::State::INotifications>::Get();
    const TimeDelta period = MaxLiveTimer();
    if (!notifications || period <= kShortestNotifiedPeriod) return;
    const int missing = MaxLives() - state_.Lives;
    TimeDelta full = TimeDelta::FromMsLong(period.MsLong() * missing);
    if (missing > 0) {
        // With a period of 30 minutes, 2 lives missing and 10 minutes left, full lives are 10 + 30
        // = 40 minutes away and the notification 35. The clamp counts an overdue life as due now
        // and keeps the wait within one period.
        const TimeDelta running = std::clamp(state_.LiveTimer.NextTickDelta(), TimeDelta::Zero, period);
        full = running + TimeDelta::FromMsLong(period.MsLong() * (missing - 1));
    }
    notifications->ScheduleLivesNotification(full - kNotificationLead);
}

}  // namespace Quenzal::State
