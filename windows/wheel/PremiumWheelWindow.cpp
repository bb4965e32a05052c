/*
 * Sells a spin and turns the wheel to the sector it won. A press enters the waiting state, which
 * locks the window and collects what the purchase pays. From then on OnUpdate polls the controller
 * for the result, while a failed start or a failure event for this product ends the wait. Show has
 * to run before a press, since it creates the product and gives the controller the sector count.
 */
#include "windows/wheel/PremiumWheelWindow.h"

#include <stdexcept>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/fortunewheel/FortuneWheelController.h"
#include "windows/NoInternetConnectionWindow.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;
using State::FortuneWheelController;

void PremiumWheelWindow::RemapAfterClone(const Engine::CloneMap& map) {
    WheelWindow::RemapAfterClone(map);
    map.Remap(price, rewardWndTemplateJackpot);
}

void PremiumWheelWindow::OnCreate() {
    WheelWindow::OnCreate();
    purchaseFail_ = EventManager::Subscribe<Tovask::Events::Purchase_Fail>(this, &PremiumWheelWindow::OnPurchaseFail);
}

void PremiumWheelWindow::OnRemoved() {
    purchaseFail_.Reset();
    WheelWindow::OnRemoved();
}

// The product is built anew on each show from the controller's current PurchaseId. If that throws,
// the window still opens and a press takes the path of a failed start.
void PremiumWheelWindow::Show() {
    try {
        product_.emplace(FortuneWheelController::Info().PurchaseId);
    } catch (const std::runtime_error& error) {
        product_.reset();
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Purchase, error.what());
    }
    ShowWheel();
    // After ShowWheel, which sets the count that Sectors() returns; earlier it would be 0 or the
    // last show's.
    if (auto* wheel = FortuneWheelController::Instance()) wheel->SetPaidSectors(Sectors());
    if (auto* text = price.Get()) text->SetText(product_ ? product_->Price() : "");
}

int PremiumWheelWindow::DefinedRewards() const {
    return static_cast<int>(FortuneWheelController::Info().PaidRewards.size());
}

void PremiumWheelWindow::ConfigureItems() {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (auto* item = items[i].Get()) item->Configure(FortuneWheelController::GetPaidRewardInfo(static_cast<int>(i)));
}

void PremiumWheelWindow::OnSpinPressed() {
    // A second press must not buy twice.
    if (waiting_) return;
    // A spin delivered while no wheel showed it is not this purchase's.
    if (auto* wheel = FortuneWheelController::Instance()) wheel->TakePaidSpinResult();
    Engine::Ref<PremiumWheelWindow> self(this);
    const auto started = [self](bool ok) {
        if (auto* window = self.Get()) window->OnPurchaseStarted(ok);
    };
    // Waiting before the store is asked: it may fail the purchase at once.
    SetWaiting(true);
    if (product_) product_->Buy(started);
    else started(false);
}

void PremiumWheelWindow::OnPurchaseStarted(bool started) {
    // A good start changes nothing here: the wait goes on until OnUpdate finds a sector or
    // OnPurchaseFail ends it.
    if (started) return;
    SetWaiting(false);
    Quenzal::Common::UI::WindowManager::ShowWindow<NoInternetConnectionWindow>(
        [](NoInternetConnectionWindow& window) { window.Show(); });
}

void PremiumWheelWindow::OnPurchaseFail(const Tovask::Events::Purchase_Fail& e) {
    if (waiting_ && product_ && e.ProductId == product_->Id()) SetWaiting(false);
}

// While it waits the spin's time is kept and what the purchase pays is the prize.
void PremiumWheelWindow::SetWaiting(bool waiting) {
    // Only a change of state touches the timer and the prize, so a purchase that reports its
    // failure both through the callback and through the event undoes them once.
    if (waiting && !waiting_) {
        KeepSpinTime();
        CollectPrize();
    } else if (!waiting && waiting_) {
        ReleaseSpinTime();
        DropPrize();
    }
    waiting_ = waiting;
    SetCanHideWindow(!waiting);
    if (auto* button = spinBtn.Get()) button->SetInteractable(!waiting);
}

// The purchase's success, of this product only, leaves the sector it won.
void PremiumWheelWindow::OnUpdate() {
    WheelWindow::OnUpdate();
    if (!waiting_) return;
    auto* wheel = FortuneWheelController::Instance();
    if (const auto sector = wheel ? wheel->TakePaidSpinResult() : std::nullopt) {
        // waiting_ is cleared directly because SetWaiting(false) would drop the held prize and the
        // kept spin time, and both are needed until the gift is collected.
        StopCollectingPrize();
        waiting_ = false;
        // StartSpin hides this button and ShowWheel only activates it again, so without this it
        // would come back disabled at the next show.
        if (auto* button = spinBtn.Get()) button->SetInteractable(true);
        StartSpin(*sector);
    }
}

State::RewardPackItemInfo PremiumWheelWindow::Prize(int sector) const {
    return FortuneWheelController::GetPaidRewardInfo(sector);
}

const char* PremiumWheelWindow::PrizeSource() const { return FortuneWheelController::PAID_SOURCE; }

GiftRewardWindow* PremiumWheelWindow::GiftTemplate(const State::RewardPackItemInfo& prize) const {
    // Several rewards take the jackpot template and a single CURRENCY reward the one found for its
    // count; when there is none, the base's template serves.
    if (prize.Rewards.size() > 1 && rewardWndTemplateJackpot) return rewardWndTemplateJackpot.Get();
    GiftRewardWindow* gold = nullptr;
    if (prize.Rewards.size() == 1 && prize.Rewards[0].RewardType == Rewards::RewardType::CURRENCY && goldIconsConfig &&
        goldIconsConfig->TryFindRewardAnim(prize.Rewards[0].Count, gold) && gold)
        return gold;
    return WheelWindow::GiftTemplate(prize);
}

}  // namespace Velmoran::Game::UI
