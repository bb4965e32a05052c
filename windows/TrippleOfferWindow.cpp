#include "windows/TrippleOfferWindow.h"

#include <stdexcept>
#include <string>

#include "events/EventManager.h"
#include "platform/tween/UiTweens.h"
#include "state/GameState.h"
#include "state/trippleoffer/TrippleOfferController.h"
#include "windows/BindClick.h"
#include "windows/CloneRefs.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;
using State::TrippleOfferController;

namespace {
constexpr float kRewardDelay = 0.5f, kGiftDelay = 0.2f;

TrippleOfferController* Offer() { return TrippleOfferController::Instance(); }
}  // namespace

void TrippleOfferWindow::RemapAfterClone(const Engine::CloneMap& map) {
    for (auto& view : offersView) RemapRefs(map, view);
    RemapRefs(map, mainContentCanvasGroup, spawnedMapRewardWindow, progressBar, timerText, mainRewardButton,
              mainRewardsWindow);
}

void TrippleOfferWindow::OnCreate() {
    GameWindow::OnCreate();
    if (auto* button = mainRewardButton.Get())
        button->AddListener([this] {
            if (auto* preview = mainRewardsWindow.Get()) preview->Show();
        });
    EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &TrippleOfferWindow::OnWindowHide);
}

void TrippleOfferWindow::OnRemoved() {
    if (bar_) bar_->Kill();
    if (!EventManager::Exists()) return;
    EventManager::Unsubscribe<Quenzal::Events::Window_Hide>(this, &TrippleOfferWindow::OnWindowHide);
    if (subscribedToPurchases_)
        EventManager::Unsubscribe<Tovask::Events::TrippleOfferIsBought>(this, &TrippleOfferWindow::OnBought);
}

void TrippleOfferWindow::Show() {
    GameWindow::Show();
    InitElements();
    AnimateProgress(0, Offer()->GetProgressBarValue(), false);
    if (!subscribedToPurchases_) {
        EventManager::Subscribe<Tovask::Events::TrippleOfferIsBought>(this, &TrippleOfferWindow::OnBought);
        subscribedToPurchases_ = true;
    }
    if (auto* preview = mainRewardsWindow.Get()) preview->Init(TrippleOfferController::MainReward());
}

void TrippleOfferWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

void TrippleOfferWindow::OnUpdate() {
    auto* text = timerText.Get();
    if (text == nullptr || Offer() == nullptr) return;
    std::string left;
    text->SetText(Offer()->TryGetTimeDifferenceString(left) ? left : "--:--");
}

void TrippleOfferWindow::InitElements() {
    const auto& elements = TrippleOfferController::Info().OfferElements;
    if (elements.size() != offersView.size()) throw std::length_error("offer elements.Count != offersView.Length");
    std::size_t card = 0;
    for (const auto& [id, element] : elements)
        if (auto* view = offersView[card++].Get()) view->Init(element);
}

void TrippleOfferWindow::OnBought(const Tovask::Events::TrippleOfferIsBought& e) {
    if (!rewarding_) AnimateProgress(e.OldProgressValue, e.NewProgressValue, true);
}

void TrippleOfferWindow::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    if (e.Window.Get() == Controller())
        if (auto* offer = Offer()) offer->OnWindowHidden();
}

// Equal ends set the bar and run nothing after.
void TrippleOfferWindow::AnimateProgress(float from, float to, bool byPurchase) {
    auto* bar = progressBar.Get();
    if (bar == nullptr) return;
    if (bar_) bar_->Kill();
    bar->SetFillAmount(from);
    if (to == from) return;
    bar_ = Engine::Tweens::Fill(*bar, to, (to - from) * 2 + kBarAnimation);
    bar_->OnComplete([this, byPurchase] {
        if (Offer() && Offer()->RewardIsready())
            StartRoutine(GetRewardsRoutine());
        else if (byPurchase)
            Hide();
    });
}

// The gift pays as it opens; the offer starts over in the same saved step,
// so a close or a kill after it neither loses nor repeats the main reward.
Engine::Routine TrippleOfferWindow::GetRewardsRoutine() {
    rewarding_ = true;
    if (auto* content = mainContentCanvasGroup.Get()) content->SetInteractable(false);
    co_await Engine::WaitForSeconds{kRewardDelay};
    auto* gift = spawnedMapRewardWindow.Get();
    if (gift == nullptr || Offer() == nullptr) co_return;
    gift->Object().SetActive(true);
    {
        auto batch = Quenzal::State::GameState::Instance()->BeginUnsaveGroup();
        gift->OpenGift(TrippleOfferController::MainReward(), "tripple_offer_reward");
        Offer()->ResetOfferAfterReward();
    }
    if (auto* collect = gift->MainButton()) {
        collect->RemoveAllListeners();
        collect->AddListener([this] { OnTasksRewardsClick(); });
    }
    co_await Engine::WaitForSeconds{kGiftDelay};
    if (auto* content = mainContentCanvasGroup.Get()) Engine::Tweens::Fade(*content, 0, 0.25f);
}

void TrippleOfferWindow::OnTasksRewardsClick() {
    Hide();
    if (auto* content = mainContentCanvasGroup.Get()) content->SetInteractable(true);
    if (auto* gift = spawnedMapRewardWindow.Get()) gift->DisableGiftWindowAndGetRewards();
    rewarding_ = false;
}

}  // namespace Velmoran::Game::UI
