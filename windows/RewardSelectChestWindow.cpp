/*
 * Drives the chest through its stages: Show resets to the closed chest and loads the next reward,
 * OpenChest plays the opening and starts a timed routine, and that routine turns the open button
 * into the get button, which calls Hide. Hide runs the caller's callback, hides the window, then
 * takes the chest and grants the reward. One widget serves for both opening and collecting, so its
 * listeners are removed before it changes roles.
 */
#include "windows/RewardSelectChestWindow.h"

#include "state/GameState.h"
#include "state/chests/ChestsController.h"
#include "state/locale/LocaleController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

using State::ChestsController;

void RewardSelectChestWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(animatorController, openButton, chestButton, greenButtonText, SkipButton, chestReward);
}

void RewardSelectChestWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(SkipButton, *this, &RewardSelectChestWindow::OnSkipButtonClick);
}

void RewardSelectChestWindow::Show(std::function<void()> onCloseWindow) {
    onCloseWindow_ = std::move(onCloseWindow);
    // The reset comes before the window is shown, so the last showing's opened chest is not what
    // appears.
    ToClosedChest();
    GameWindow::Show();
    currentReward_ = ChestsController::Instance()->GetNextReward();
    if (auto* reward = chestReward.Get()) reward->SetReward(currentReward_.RewardType, currentReward_.Count);
}

void RewardSelectChestWindow::ToClosedChest() {
    // Stops an OfferGetButton still waiting from an earlier showing; it would otherwise turn the
    // button into "get" while the chest is closed.
    StopAllRoutines();
    SetSkipEnabled(false);
    if (auto* animator = animatorController.Get()) animator->Play("idle");
    if (auto* reward = chestReward.Get()) reward->Object().SetActive(false);
    BindOpen();
    SetGreenText("rewards/open");
}

void RewardSelectChestWindow::BindOpen() {
    Engine::Ref<RewardSelectChestWindow> self(this);
    const auto open = [self] {
        if (auto* window = self.Get()) window->OpenChest();
    };
    if (auto* chest = chestButton.Get()) {
        // Binding runs on every showing, so old listeners go first; a chest left unopened last
        // time would otherwise open twice on one tap.
        chest->RemoveAllListeners();
        chest->AddListener(open);
    }
    if (auto* widget = openButton.Get()) {
        widget->RemoveListeners();
        widget->InitGetButton(open);
        widget->ActiveDoubleButtons(false);
    }
}

void RewardSelectChestWindow::OpenChest() {
    // Both ways of opening are cut at the first tap, since a second one would set the trigger
    // again and start a second routine.
    if (auto* chest = chestButton.Get()) chest->RemoveAllListeners();
    if (auto* widget = openButton.Get()) {
        widget->RemoveListeners();
        widget->DisableButtons();
    }
    if (auto* animator = animatorController.Get()) animator->SetTrigger("open");
    if (auto* reward = chestReward.Get()) reward->Object().SetActive(true);
    SetSkipEnabled(true);
    StartRoutine(OfferGetButton());
}

Engine::Routine RewardSelectChestWindow::OfferGetButton() {
    // The wait is OPEN_SECONDS long even after a skip, which only triggers the animation and
    // removes its own button.
    co_await Engine::WaitForSeconds{OPEN_SECONDS};
    SetGreenText("rewards/get");
    SetSkipEnabled(false);
    if (auto* widget = openButton.Get()) {
        Engine::Ref<RewardSelectChestWindow> self(this);
        widget->InitGetButton([self] {
            if (auto* window = self.Get()) window->Hide();
        });
        widget->ActiveDoubleButtons(false);
    }
}

void RewardSelectChestWindow::OnSkipButtonClick() {
    if (auto* animator = animatorController.Get()) animator->SetTrigger("skip");
    SetSkipEnabled(false);
}

// The stars are taken before the reward is granted: a chest they do not pay
// for gives nothing.
void RewardSelectChestWindow::Hide() {
    // A second tap must not collect again.
    if (auto* widget = openButton.Get()) widget->RemoveListeners();
    // Runs before the stars are taken and the reward is granted, so the callback cannot count on
    // either.
    if (const auto onClose = std::move(onCloseWindow_)) onClose();
    onCloseWindow_ = nullptr;
    if (auto* controller = Controller()) controller->Hide();
    // Taking the chest and granting its reward are one save: a kill between
    // them never leaves one without the other.
    auto batch = Quenzal::State::GameState::Instance()->BeginUnsaveGroup();
    // On failure the window is already hidden and the callback has run; just the reward is
    // withheld.
    if (!ChestsController::Instance()->ApplyRecievedChest()) return;
    if (auto* reward = chestReward.Get()) reward->GetReward();
}

void RewardSelectChestWindow::SetGreenText(const char* key) {
    if (auto* text = greenButtonText.Get()) text->SetText(Quenzal::State::LocaleController::Instance()->Trans(key));
}

void RewardSelectChestWindow::SetSkipEnabled(bool enabled) {
    if (auto* skip = SkipButton.Get()) skip->Object().SetActive(enabled);
}

}  // namespace Velmoran::Game::UI
