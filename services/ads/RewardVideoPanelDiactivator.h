#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "services/ads/RewardButton.h"

namespace Velmoran::Game::Ad {

// Shows a video element only while its button's video can be watched; with
// `activeRewardVideo` off the element stays hidden whatever the button does.
class RewardVideoPanelDiactivator : public Engine::ClonableComponent<RewardVideoPanelDiactivator> {
public:
    Engine::Ref<Tovask::Tools::Ad::RewardButton> rewardButton;
    Engine::Ref<Engine::GameObject> rewardVideoElement;
    bool activeRewardVideo = true;

    void RemapAfterClone(const Engine::CloneMap& map) override;

protected:
    void OnBegin() override;
    void OnRemoved() override;

private:
    void Show(bool on);

    int token_ = 0;
};

}  // namespace Velmoran::Game::Ad
