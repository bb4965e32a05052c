#include "map/StarsChestButton.h"

#include <algorithm>
#include <string>
#include <utility>

#include "events/EventManager.h"
#include "map/MapHolder.h"
#include "presentation/windows/WindowManager.h"
#include "state/chests/ChestsController.h"
#include "windows/ChestHintWindow.h"
#include "windows/RewardSelectChestWindow.h"

namespace Velmoran::Game::Rewards {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Events::EventManager;
using State::ChestsController;

int StarsChestButton::Price() const { return ChestsController::Instance()->StarsReq(); }

int StarsChestButton::ReceivedCount() const { return ChestsController::Instance()->RecivedStars(); }

// Earned only where a chest is defined, so the map never offers a chest
// whose window could not be collected.
bool StarsChestButton::ReadyToOpen() const { return ChestsController::Instance()->IsReadyToOpen(); }

void StarsChestButton::RememberStartPosition() {
    MapRewardsButtonsImplementation::RememberStartPosition();
    RefreshChestInfo();
    if (auto* slider = sliderImage.Get()) slider->MaterialInstance();
}

void StarsChestButton::OnRemoved() {
    countChange_.Reset();
    MapRewardsButtonsImplementation::OnRemoved();
}

Engine::Routine StarsChestButton::UpdateStateRoutine() {
    Init();
    // Without the introduction the chain goes on within this frame.
    if (!isTutorialStarted_) co_return;
    // A named wait: this compiler destroys a wait built inside the co_await
    // twice, which its captured handle does not survive.
    const Engine::Ref<StarsChestButton> self(this);
    Engine::WaitWhile tutorialRuns{[self] {
        const auto* button = self.Get();
        return button && button->isTutorialStarted_;
    }};
    co_await std::move(tutorialRuns);
}

void StarsChestButton::Init() {
    if (ReadyToOpen())
        if (auto* tutorial = Tutorial()) isTutorialStarted_ = tutorial->TryStart();
    if (!isInited_)
        countChange_ =
            EventManager::Subscribe<Tovask::Events::StarsChest_CountChange>(this, &StarsChestButton::ChangeProgress);
    isInited_ = true;
}

IStarsChestTutorial* StarsChestButton::Tutorial() const { return Object().GetComponent<IStarsChestTutorial>(); }

void StarsChestButton::ChangeProgress(const Tovask::Events::StarsChest_CountChange&) { RefreshChestInfo(); }

void StarsChestButton::RefreshChestInfo() {
    const int price = Price();
    const int received = ReceivedCount();
    RefreshTimerText(std::to_string(std::min(received, price)) + "/" + std::to_string(price));
    const bool ready = ReadyToOpen();
    // An opened chest takes its counting look at once, not at the next map load.
    if (ready) PlayReadyAnimation(true);
    else SetShine(false);
    SetActiveButtonElements(ready);
    const float d = static_cast<float>(received == 1 ? price : price + 1);
    const float fill = std::clamp((static_cast<float>(received) + 1) / d, 0.0f, 1.0f);
    if (auto* slider = sliderImage.Get()) slider->MaterialInstance().SetFloat(FILL, fill);
}

void StarsChestButton::OnButtonClick() {
    if (!isInited_) return;
    const Map::MapHolder* holder = map.Get();
    if (!(holder && holder->IsReady()) && !isTutorialStarted_) return;
    if (!ReadyToOpen()) {
        WindowManager::ShowWindow<UI::ChestHintWindow>([](UI::ChestHintWindow& window) { window.Show(); });
        return;
    }
    Engine::Ref<StarsChestButton> self(this);
    WindowManager::ShowWindow<UI::RewardSelectChestWindow>([self](UI::RewardSelectChestWindow& window) {
        window.Show([self] {
            if (auto* button = self.Get()) button->isTutorialStarted_ = false;
        });
    });
    if (auto* tutorial = Tutorial()) tutorial->Disable();
    PlayActivateAnimation();
}

}  // namespace Velmoran::Game::Rewards
