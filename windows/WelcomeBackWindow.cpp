/*
 * Opens the welcome-back gift, pays its pack and schedules the next one before the window itself
 * is shown. Collecting starts a routine that hides the window after a delay. Without a gift panel
 * nothing is paid or scheduled, but the window still shows.
 */
#include "windows/WelcomeBackWindow.h"

#include "state/GameState.h"
#include "state/welcomeback/WelcomeBackController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

void WelcomeBackWindow::Show() {
    if (auto* gift = giftReward.Get()) {
        {
            // Paid as it opens, and scheduled again in the same save.
            auto batch = Quenzal::State::GameState::Instance()->BeginUnsaveGroup();
            gift->OpenGift(State::WelcomeBackController::Info().RewardPack, SOURCE);
            State::WelcomeBackController::Instance()->ScheduleNextReward();
        }
        if (auto* button = gift->MainButton()) {
            Engine::Ref<WelcomeBackWindow> self(this);
            // Leaves one action on the button, however often the window is shown.
            button->RemoveAllListeners();
            button->AddListener([self] {
                if (auto* window = self.Get()) window->OnMainButtonClick();
            });
        }
    }
    GameWindow::Show();
}

void WelcomeBackWindow::OnMainButtonClick() {
    if (auto* gift = giftReward.Get()) gift->DisableGiftWindowAndGetRewards();
    StartRoutine(HideLater());
}

Engine::Routine WelcomeBackWindow::HideLater() {
    co_await Engine::WaitForSeconds{HIDE_DELAY_SECONDS};
    // Looked up after the wait, since the controller may have gone meanwhile.
    if (auto* controller = Controller()) controller->Hide();
}

}  // namespace Velmoran::Game::UI
