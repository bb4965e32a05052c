/*
 * Shows or hides an element along with a reward button's state. With the feature switched off or
 * no button set, the element is hidden and nothing is subscribed.
 */
#include "services/ads/RewardVideoPanelDiactivator.h"

namespace Velmoran::Game::Ad {

void RewardVideoPanelDiactivator::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(rewardButton);
    map.Remap(rewardVideoElement);
}

void RewardVideoPanelDiactivator::OnBegin() {
    ClonableComponent::OnBegin();
    auto* button = rewardButton.Get();
    if (!activeRewardVideo || !button) {
        Show(false);
        return;
    }
    Engine::Ref<RewardVideoPanelDiactivator> self(this);
    token_ = button->AddOnChangeState([self](bool canWatch) {
        if (auto* panel = self.Get()) panel->Show(canWatch);
    });
    // The starting state ignores the cooldown; the button's next notice replaces it.
    Show(button->VideoIsReady());
}

void RewardVideoPanelDiactivator::OnRemoved() {
    // Button tokens start at 1, so 0 means not subscribed.
    if (auto* button = rewardButton.Get(); button && token_) button->RemoveOnChangeState(token_);
    token_ = 0;
    ClonableComponent::OnRemoved();
}

void RewardVideoPanelDiactivator::Show(bool on) {
    if (auto* element = rewardVideoElement.Get()) element->SetActive(on);
}

}  // namespace Velmoran::Game::Ad
