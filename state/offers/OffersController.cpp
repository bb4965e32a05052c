/*
 * Runs a chain of sale offers with one current offer, whose id, timers and marks live in state_.
 * Asking for the current offer is what moves the chain: TryGetCurOfferInfo starts the first offer
 * or replaces an expired one, and UpdateState then resets the timers and saves. Events and
 * purchases just set marks, which later decide whether an offer starts and which one follows. The
 * setters save the game at once.
 */
#include "state/offers/OffersController.h"

#include <memory>
#include <stdexcept>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/balance/BalanceController.h"
#include "state/links/IAnalytics.h"
#include "state/links/IOfferWindows.h"
#include "state/links/Outlet.h"
#include "state/links/WindowClose.h"
#include "state/progress/ProgressController.h"
#include "state/purchases/PurchasesController.h"
#include "state/time/TimeController.h"

namespace Velmoran::State {

using Quenzal::Events::EventManager;
using Quenzal::Utils::DateTime;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

DateTime Now() { return Quenzal::State::TimeController::Instance()->InterpolatedTime(); }

DateTime After(const DateTime& start, Quenzal::State::Common::TimeDelta span) {
    // The span is passed on as a tick count, the unit AddTicks takes.
    return start.AddTicks(span.Span().count());
}

int Gold() { return BalanceController::Instance()->GetHardCurrency(); }

const DefsDict<OfferInfo>& OfferDefs() { return DefsController::Instance()->Defs().OffersInfo; }

}  // namespace

void OffersController::Init() {
    auto* purchases = PurchasesController::Instance();
    if (purchases == nullptr) return;
    for (const auto& [id, offer] : OfferDefs())
        if (!offer.ProductId.empty())
            purchases->SetPurchaseEffect(offer.ProductId,
                                         [this, productId = offer.ProductId](const std::string&) { OnProductBought(productId); });
}

// Starts from a fresh state, so missing attributes fall back to the defaults and not to values of
// the save loaded before.
void OffersController::Load(pugi::xml_node node) { state_ = Offers::OfferState{}.Load(node); }

void OffersController::Save(pugi::xml_node elem) { state_.Save(elem); }

void OffersController::PostLoad() {
    // A repeated PostLoad keeps the one subscription; after Reset it is empty and a new one is
    // made.
    if (notEnoughBalance_) return;
    notEnoughBalance_ =
        EventManager::Subscribe<Tovask::Events::NotEnoughBalance>(this, &OffersController::OnNotEnoughBalance);
}

void OffersController::Reset() {
    notEnoughBalance_.Reset();
    StateController::Reset();
}

bool OffersController::TryGetCurOfferInfo(OfferInfo& offer) {
    // An id made of blanks counts as no offer yet. `offer` is filled even when the result is
    // false.
    if (state_.CurId.find_first_not_of(" \t\r\n") == std::string::npos) {
        const OfferInfo& first = GetFunFairOfferInfo();
        offer = first;
        if (!FanFairOfferIsReady(first)) return false;
        UpdateState(first);
        return true;
    }
    const OfferInfo& current = GetOfferInfo(state_.CurId);
    offer = current;
    const OfferInfo* next = nullptr;
    // Order matters: the chain is not examined while the offer is active, and `next` is set once
    // TryActivateNextOffer returns true. True is also returned for an expired offer with no
    // successor yet, so callers still need OfferIsReady.
    if (state_.ActiveTime > Now() || !TryActivateNextOffer(current, next)) return true;
    // Reported before UpdateState, which overwrites CurId with the new offer.
    if (auto* analytics = Outlet<IAnalytics>::Get()) analytics->OfferEnd(state_.CurId);
    UpdateState(*next);
    offer = *next;
    return true;
}

bool OffersController::OfferIsReady(const OfferInfo& offer) const {
    // Purchase mark and time come from state_, so the argument has to be the current offer.
    return !state_.IsBought && state_.ActiveTime > Now() &&
           ProgressController::Instance()->IsDone(offer.ShownConditions.AccesibilityConditions);
}

bool OffersController::IsAvailableToPurchase(const OfferInfo& offer) {
    const auto* purchases = PurchasesController::Instance();
    return purchases != nullptr && purchases->IsAvailableToPurchase(offer.ProductId);
}

bool OffersController::OfferButtonIsReady() {
    OfferInfo offer;
    // The first call fills `offer` for the other two and may itself start or switch an offer, so
    // this check can change and save state.
    return TryGetCurOfferInfo(offer) && IsAvailableToPurchase(offer) && OfferIsReady(offer);
}

std::optional<Quenzal::State::Common::TimeDelta> OffersController::TimeLeft() const {
    const DateTime now = Now();
    // At the exact end time nothing is left, which agrees with the strict comparison in
    // OfferIsReady.
    if (state_.ActiveTime <= now) return std::nullopt;
    return Quenzal::State::Common::TimeDelta::FromSpan(Quenzal::State::Common::TimeDelta::Ticks(state_.ActiveTime - now));
}

bool OffersController::TryGetTimeDifference(std::string& timeString) const {
    const auto left = TimeLeft();
    if (!left) {
        timeString.clear();
        return false;
    }
    timeString = Quenzal::State::TimeController::Instance()->ConvertTime(*left);
    return true;
}

void OffersController::RegisterShortageMoney() {
    state_.NotEnoughMoneyToBuy = true;
    SaveState();
}

void OffersController::RegisterLoseOnLevel() {
    state_.LoseOnLevel = true;
    SaveState();
}

void OffersController::ResetRegisterShortageMoneyState() {
    state_.NotEnoughMoneyToBuy = false;
    SaveState();
}

void OffersController::ResetRegisterLoseOnLevel() {
    state_.LoseOnLevel = false;
    SaveState();
}

void OffersController::SetShowedOffer() {
    state_.IsShowed = true;
    SaveState();
}

void OffersController::SetOpenedByUser() {
    state_.WasOpenedByUser = true;
    SaveState();
}

void OffersController::BuyOffer() {
    // The offer stays current until its active time ends; the mark then makes GetNextOfferInfo
    // follow NextIdOnBuy. The state is saved before the event fires, so listeners run after the
    // save.
    state_.IsBought = true;
    if (auto* analytics = Outlet<IAnalytics>::Get()) analytics->OfferBuy(state_.CurId);
    SaveState();
    EventManager::Fire(Tovask::Events::OfferChange{});
}

Engine::Routine OffersController::TryForceShowOffer() {
    auto* windows = Outlet<IOfferWindows>::Get();
    // Another window has this start's turn: nothing changes, the marks stay.
    if (windows != nullptr && windows->HasWindows()) co_return;
    OfferInfo offer;
    // TryGetCurOfferInfo runs before the marks are cleared, because they can be what starts an
    // offer. It also runs without a window outlet, so the chain can advance even when nothing can
    // be shown.
    if (!TryGetCurOfferInfo(offer) || !OfferIsReady(offer) || !IsAvailableToPurchase(offer) || windows == nullptr) {
        ResetRegisterShortageMoneyState();
        ResetRegisterLoseOnLevel();
        co_return;
    }
    if (state_.IsShowed) co_return;
    const WindowClose close;
    const auto request = windows->ShowSaleOffer(offer, close.Callback([] {
        // Looked up when the window closes instead of capturing this, since the controller may
        // have been replaced while the window was open.
        if (auto* offers = Instance()) {
            offers->SetShowedOffer();
            offers->ResetRegisterShortageMoneyState();
            offers->ResetRegisterLoseOnLevel();
        }
    }));
    co_await close.Wait(request);
    // A window that never opened leaves the offer unshown, for a later start.
    if (!close.Ran()) Log::TraceWarningFormat(LogTag::Map, "OffersController: the sale window of {0} did not open.", offer.Id);
}

const OfferInfo& OffersController::GetOfferInfo(const std::string& id) {
    // An unknown id throws, and so does a chain link that names no defined offer. The reference
    // points into the definitions, not into state_.
    const OfferInfo* offer = OfferDefs().Find(id);
    if (offer == nullptr) throw std::runtime_error("cant find id:" + id + " in offers dict");
    return *offer;
}

const OfferInfo& OffersController::GetFunFairOfferInfo() {
    if (OfferDefs().empty()) throw std::runtime_error("cant find first offer in offers dict");
    return GetOfferInfo(OfferInfo::kFirstId);
}

const OfferInfo& OffersController::GetNextOfferInfo(const OfferInfo& offer) const {
    // Must be read before UpdateState clears IsBought, or a bought offer would continue as a
    // failed one.
    return GetOfferInfo(state_.IsBought ? offer.NextIdOnBuy : offer.NextIdOnFail);
}

bool OffersController::FanFairOfferIsReady(const OfferInfo& offer) const {
    const ShowConditions& rule = offer.ShownConditions;
    // A recorded shortage wins over the gold held. With a minimum of 100 and 150 gold, the offer
    // starts if that mark is set and counts, otherwise not; with 50 gold it starts at once unless
    // the rule also asks for a lost level.
    if (rule.IsRegisterShortageGold && state_.NotEnoughMoneyToBuy) return true;
    if (Gold() >= rule.MinGoldValue) return false;
    return rule.IsRegisterLevelLose ? state_.LoseOnLevel : true;
}

bool OffersController::TryActivateNextOffer(const OfferInfo& current, const OfferInfo*& next) const {
    next = nullptr;
    // Suppose an offer starts at 10:00 with one active hour and three hours of rest. From 11:00 a
    // shortage of gold brings the next one; from 14:00 it comes regardless.
    if (!IsShortOfGold(current.ShownConditions) && !OfferTimeoutPeriodExpired()) return false;
    next = &GetNextOfferInfo(current);
    return true;
}

bool OffersController::IsShortOfGold(const ShowConditions& rule) const {
    return (rule.IsRegisterShortageGold && state_.NotEnoughMoneyToBuy) || Gold() < rule.MinGoldValue;
}

bool OffersController::OfferTimeoutPeriodExpired() const { return Now() >= state_.IntervalTimer; }

void OffersController::UpdateState(const OfferInfo& offer) {
    if (auto* analytics = Outlet<IAnalytics>::Get()) analytics->OfferStart(offer.Id);
    // Read once so that both timers count from the same instant.
    const DateTime now = Now();
    state_.CurId = offer.Id;
    state_.IsBought = false;
    state_.ActiveTime = After(now, offer.ActiveTimer);
    // The rest begins when the active time ends, hence the sum. The shortage and lost-level marks
    // are left as they are; TryForceShowOffer clears them.
    state_.IntervalTimer = After(now, offer.ShownConditions.IntervalTimer + offer.ActiveTimer);
    state_.IsShowed = false;
    state_.WasOpenedByUser = false;
    SaveState();
}

void OffersController::OnNotEnoughBalance(const Tovask::Events::NotEnoughBalance&) { RegisterShortageMoney(); }

// A purchase of another offer's product (the chain moved on meanwhile)
// marks nothing; the store has granted its pack all the same.
void OffersController::OnProductBought(const std::string& productId) {
    // With no current offer the lookup is skipped, and the purchase is logged as one for another
    // offer.
    const OfferInfo* current = state_.CurId.empty() ? nullptr : OfferDefs().Find(state_.CurId);
    if (current == nullptr || current->ProductId != productId) {
        Log::TraceWarningFormat(LogTag::Purchase, "Offer product '{0}' bought while offer '{1}' is current",
                                productId, state_.CurId);
        return;
    }
    BuyOffer();
}

void OffersController::SaveState() { Owner().Save(); }

}  // namespace Velmoran::State
