#pragma once
#include <vector>

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"
#include "state/defs/economy/RewardPackItemInfo.h"
#include "windows/rewards/RewardItem.h"

namespace Velmoran::Game::UI {

// The preview of the triple offer's main reward inside its window: it
// fades in, stays four seconds and fades out again.
class TrippleOfferMainRewardWindow : public Engine::ClonableComponent<TrippleOfferMainRewardWindow> {
public:
    // Set on the template; one view per main reward item.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<Engine::Ref<Rewards::RewardItem>> viewRewards;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    // Hidden at once; a count of items other than the views' throws.
    void Init(const State::RewardPackItemInfo& rewards);
    void Show();

protected:
    void OnRemoved() override;

private:
    Engine::TweenHandle fade_;
};

}  // namespace Velmoran::Game::UI
