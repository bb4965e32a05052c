/*
 * Runs the offer's cycle on two saved timers: one bounds the active period, the other holds back
 * the next cycle. TryForceShow leads from the cooldown check through TryActivateOffer to the
 * window, and OnWindowHidden then arms the cooldown. A taken card goes through BuyElement, which
 * marks it and hands out its pack; the bar and the readiness of the main reward are worked out
 * from those marks, and ResetOfferAfterReward clears them. Changes to marks and timers are
 * followed by Owner().Save(), grouped where several belong together.
 */
#include "state/trippleoffer/TrippleOfferController.h"

#include <algorithm>
#include <stdexcept>

#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/links/IOfferWindows.h"
#include "state/links/IShopWindows.h"
#include "state/links/IUnlimitedLivesIcon.h"
#include "state/links/Outlet.h"
#include "state/links/RegisteredAs.h"
#include "state/lives/LivesController.h"
#include "state/progress/ProgressController.h"
#include "state/purchases/PurchasesController.h"
#include "state/rewards/RewardController.h"
#include "state/rewards/RewardPackAnalytics.h"
#include "state/time/TimeController.h"

namespace Velmoran::State {

using Quenzal::Events::EventManager;
using Quenzal::State::Common::OffTimer;
using Quenzal::State::Common::TimeDelta;

namespace {

bool StoreIsReady() {
    const auto* purchases = PurchasesController::Instance();
    return purchases != nullptr && purchases->IsInitialized();
}

bool IsDone(const AccesibilityConditionInfo& rule) { return ProgressController::Instance()->IsDone(rule); }

// The analytics source of a card; the offer knows these three.
std::string RewardSource(const std::string& id) {
    // A card with another id, such as "paid_2", needs a case here before it can be bought, since
    // BuyElement asks for the source first.
    if (id != "free_0" && id != "paid_0" && id != "paid_1")
        throw std::invalid_argument("not implemented case for tripple offer element with id: " + id);
    return "tripple_offer_reward_" + id;
}

}  // namespace

void TrippleOfferController::Init() {
    auto* purchases = PurchasesController::Instance();
    if (purchases == nullptr) return;
    for (const auto& [id, element] : Info().OfferElements)
        if (!element.IsFree && !element.PurchaseId.empty())
            purchases->SetPurchaseEffect(element.PurchaseId, [this, elementId = id](const std::string&) {
                // The effect keeps the card's id and looks the card up when the purchase is
                // granted, so it holds no reference into the definitions. It does hold this
                // controller, which must outlive it.
                BuyElement(GetOfferElementById(elementId));
            });
}

void TrippleOfferController::Load(pugi::xml_node node) { state_ = OfferState::Offer{}.Load(node); }

void TrippleOfferController::Save(pugi::xml_node elem) { state_.Save(elem); }

const TrippleOfferInfo& TrippleOfferController::Info() { return DefsController::Instance()->Defs().TrippleOfferInfo; }

bool TrippleOfferController::ActiveTimerIsReady() const {
    const TimeDelta left = GetTimeDifference(state_.ActiveTime);
    // The upper bound rejects a period that seems to lie ahead, as after the clock was set back:
    // with a 24-hour duration, 30 hours left does not count as active.
    return left <= Info().OfferDurationInterval && left > TimeDelta::Zero;
}

bool TrippleOfferController::TimerIsReady(const OffTimer& timer, TimeDelta cooldown) {
    return GetTimeDifference(timer) <= cooldown;
}

std::optional<TrippleOfferController::TimeDelta> TrippleOfferController::TimeLeft() const {
    const TimeDelta left = GetTimeDifference(state_.ActiveTime);
    // The text ends slightly before the period does: with half a second left this gives none while
    // ActiveTimerIsReady still holds.
    if (left <= TimeDelta::FromSec(1)) return std::nullopt;
    return left;
}

bool TrippleOfferController::TryGetTimeDifferenceString(std::string& text) const {
    const auto left = TimeLeft();
    if (!left) return false;
    text = Quenzal::State::TimeController::Instance()->ConvertTime(*left);
    return true;
}

bool TrippleOfferController::IsReadyToExtraForceShow() const {
    return StoreIsReady() && IsDone(Info().ShowForceCondition) && !state_.AlreadyForceShown;
}

bool TrippleOfferController::IsReadyToForceShowWindow() const {
    if (!IsDone(Info().ShowCondition) || !StoreIsReady()) return false;
    // A running period passes before the lives are looked at, so the offer stays available when
    // the player regains lives halfway through it.
    if (ActiveTimerIsReady()) return true;
    const auto& lives = *Quenzal::State::LivesController::Instance();
    const auto* unlimitedOffer = RegisteredAs<IUnlimitedLivesIcon>(Owner());
    return lives.Lives() <= 0 && !lives.IsUnlimited() && (unlimitedOffer == nullptr || !unlimitedOffer->MapIconIsReady());
}

bool TrippleOfferController::TryResetOffer() {
    if (!TimerIsReady(state_.ForceShowTimer, Info().ForceShowInterval)) return false;
    // ResetPurchasedElements saves by itself, so the group spans that save and the one below,
    // keeping the cleared shown flag and the cleared marks together.
    auto batch = Owner().BeginUnsaveGroup();
    state_.IsShown = false;
    ResetPurchasedElements();
    Owner().Save();
    return true;
}

void TrippleOfferController::ActivateOfferTimer() {
    state_.ActiveTime = OffTimer(Info().OfferDurationInterval);
    Owner().Save();
}

bool TrippleOfferController::TryActivateOffer() {
    const bool extra = IsReadyToExtraForceShow();
    if (!extra && !IsReadyToForceShowWindow()) return false;
    bool activated = ActiveTimerIsReady();
    // A running period is kept as it is; a new one starts only if the cooldown lets the reset
    // through. During the cooldown with no period running this gives false even when the extra
    // showing is due, and that showing stays available.
    if (!activated && TryResetOffer()) {
        ActivateOfferTimer();
        activated = true;
    }
    if (activated && extra) {
        state_.AlreadyForceShown = true;
        Owner().Save();
    }
    return activated;
}

Engine::Routine TrippleOfferController::TryForceShow() {
    auto* windows = Outlet<IOfferWindows>::Get();
    // The tests run left to right and TryResetOffer changes state, so once the cooldown is over
    // the cards are cleared even if an open window then stops the showing.
    if (windows == nullptr || !TryResetOffer() || state_.IsShown || windows->HasWindows() || !TryActivateOffer())
        co_return;
    // The wait is obtained before the window opens, so it is already in place when the window
    // hides.
    const auto hidden = windows->WaitUntilTrippleOfferHidden();
    windows->ShowTrippleOffer();
    co_await hidden;
}

bool TrippleOfferController::TryOpenWindow() {
    auto* windows = Outlet<IOfferWindows>::Get();
    if (StoreIsReady() && windows != nullptr) {
        windows->ShowTrippleOffer();
        return true;
    }
    if (auto* shop = Outlet<IShopWindows>::Get()) shop->ShowNoConnection();
    return false;
}

void TrippleOfferController::OnWindowHidden() {
    // Later closes in the same cycle leave the timer alone; otherwise reopening the window from
    // the map would keep pushing the next cycle back.
    if (state_.IsShown) return;
    const TimeDelta interval = Info().ForceShowInterval;
    // The start is put one interval ahead because TimerIsReady passes as soon as the time left is
    // no more than one interval. With 2 hours and a close at 10:00, the timer starts at 12:00 and
    // ends at 14:00: at 11:00 3 hours are left and it is not ready, at 12:00 2 hours are left and
    // it is.
    const auto start = OffTimer::CurrentTime().AddTicks(interval.Span().count());
    state_.ForceShowTimer = OffTimer(start, interval);
    state_.IsShown = true;
    Owner().Save();
}

const OfferElement& TrippleOfferController::GetOfferElementById(const std::string& id) {
    const auto& elements = Info().OfferElements;
    if (elements.empty()) throw std::runtime_error("offerElements is null");
    const OfferElement* element = elements.Find(id);
    if (element == nullptr) throw std::out_of_range("offerElements.count < selected index");
    return *element;
}

bool TrippleOfferController::ElementIsBought(const std::string& id) const {
    const auto mark = state_.PurchasedItemsDict.find(id);
    return mark != state_.PurchasedItemsDict.end() && mark->second;
}

float TrippleOfferController::GetProgressBarValue() const {
    const std::size_t defined = Info().OfferElements.size();
    const auto bought = std::count_if(state_.PurchasedItemsDict.begin(), state_.PurchasedItemsDict.end(),
                                      [](const auto& mark) { return mark.second; });
    // The divisor is the number of defined cards, as a card not yet bought may have no mark: two
    // bought of three give about 0.67. The zero test also keeps an empty definition from dividing
    // by zero.
    return defined == 0 || bought == 0 ? 0.0f : static_cast<float>(bought) / static_cast<float>(defined);
}

bool TrippleOfferController::RewardIsready() const {
    const auto& marks = state_.PurchasedItemsDict;
    // Both halves are needed. With free_0 as the sole mark and three cards defined, every mark is
    // true but the sizes differ; after a reset the sizes can match while the marks are false.
    return marks.size() == Info().OfferElements.size() &&
           std::all_of(marks.begin(), marks.end(), [](const auto& mark) { return mark.second; });
}

void TrippleOfferController::BuyElement(const OfferElement& element) {
    // Taken first because it throws for an unknown id, at which point nothing has been marked or
    // granted.
    const std::string source = RewardSource(element.Id);
    // Must be read before the mark is set, so that the event carries both ends of the bar's move,
    // such as 0.33 to 0.67 for the second of three cards.
    const float old = GetProgressBarValue();
    {
        auto batch = Owner().BeginUnsaveGroup();
        state_.PurchasedItemsDict[element.Id] = true;
        RewardController::Instance()->GetRewards(element.Rewards);
        Owner().Save();
    }
    ReportRewardPack(element.Rewards, source, element.PurchaseId);
    EventManager::Fire(Tovask::Events::TrippleOfferIsBought{old, GetProgressBarValue()});
}

void TrippleOfferController::ResetOfferAfterReward() {
    {
        auto batch = Owner().BeginUnsaveGroup();
        ResetPurchasedElements();
        // A zero timer ends the period at once, which also takes the map button away. The shown
        // flag and the cooldown stay, so the next cycle still waits for its time.
        state_.ActiveTime = OffTimer::Zero();
        Owner().Save();
    }
    EventManager::Fire(Tovask::Events::TrippleOfferIsBought{1.0f, 0.0f});
}

void TrippleOfferController::ResetPurchasedElements() {
    for (auto& [id, bought] : state_.PurchasedItemsDict) bought = false;
    Owner().Save();
}

}  // namespace Velmoran::State
