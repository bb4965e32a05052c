/*
 * Offers lives for gold or for a video through two button handlers that share one exit, OnSuccess.
 * The opener's callback waits in onSuccess_ from Show until then. The lives subscription runs from
 * creation to removal, not just while the window is shown.
 */
#include "windows/BuyLivesWindow.h"

#include <string>

#include "events/EventManager.h"
#include "state/level/LevelController.h"
#include "state/lives/LivesController.h"
#include "state/purchases/PurchasesController.h"
#include "windows/BindClick.h"
#include "windows/RewardedVideo.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;
using Quenzal::State::LivesController;

void BuyLivesWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(priceText, buyButton, rewardButton); }

void BuyLivesWindow::OnCreate() {
    GameWindow::OnCreate();
    if (auto* text = priceText.Get()) text->SetText(std::to_string(LivesController::RestoreLivePrice().HardCurrency()));
    BindClick(buyButton, *this, &BuyLivesWindow::OnBuyButtonClick);
    BindClick(rewardButton, *this, &BuyLivesWindow::OnWatchVideo);
    livesCountChange_ =
        EventManager::Subscribe<Quenzal::Events::Lives_CountChange>(this, &BuyLivesWindow::OnLivesCountChange);
}

// The subscription calls back into this window, so it is dropped before the base class finishes
// the removal.
void BuyLivesWindow::OnRemoved() {
    livesCountChange_.Reset();
    GameWindow::OnRemoved();
}

void BuyLivesWindow::Show(std::function<void()> onBuySuccess) {
    // Each opening replaces the callback, so one left from an opening that was dismissed does not
    // run for the next opener.
    onSuccess_ = std::move(onBuySuccess);
    // Offered only while a video can be watched.
    if (auto* button = rewardButton.Get()) button->Object().SetActive(RewardedVideo().VideoIsReady());
    GameWindow::Show();
}

void BuyLivesWindow::OnBuyButtonClick() {
    // When the purchase fails the shop is tried instead and onSuccess_ stays set, so a later press
    // can still complete the opener's request.
    if (LivesController::Instance()->TryBuyMaxLives()) return OnSuccess();
    if (auto* purchases = State::PurchasesController::Instance()) purchases->TryOpenShop({});
}

void BuyLivesWindow::OnWatchVideo() {
    const auto* levels = State::LevelController::Instance();
    // With no level controller the advert counts as watched on the map.
    const AdType type = levels && levels->IsLevelActive() ? AdType::ADD_LIVE_ON_LEVEL : AdType::ADD_LIVE_ON_MAP;
    Engine::Ref<BuyLivesWindow> self(this);
    // The result may arrive after the window is gone; then, as with an unrewarded video, no life
    // is restored and no callback runs.
    RewardedVideo().ShowRewardedAd(type, [self](bool rewarded) {
        auto* window = self.Get();
        if (window == nullptr || !rewarded) return;
        LivesController::Instance()->TryRestoreOneLive();
        window->OnSuccess();
    });
}

void BuyLivesWindow::OnSuccess() {
    Hide();
    // The callback is moved into a local before it runs, so it may call Show on this window and
    // store a new one without replacing the function being executed.
    if (auto callback = std::move(onSuccess_)) callback();
}

void BuyLivesWindow::OnLivesCountChange(const Quenzal::Events::Lives_CountChange&) {
    if (LivesController::Instance()->IsMaxLives()) Hide();
}

void BuyLivesWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

}  // namespace Velmoran::Game::UI
