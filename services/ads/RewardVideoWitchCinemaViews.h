#pragma once
#include "services/ads/RewardButton.h"

namespace Velmoran::Game::Ad {

// The witch cinema's watch button: it runs on the cinema's own cooldown,
// and a video watched to its end counts as the chain's next step.
class RewardVideoWitchCinemaViews : public Engine::ClonableComponent<RewardVideoWitchCinemaViews, Tovask::Tools::Ad::RewardButton> {
public:
    bool IsTimerReady() const override;
    TimeDelta GetTimeDifference() const override;

protected:
    void OnBegin() override;

private:
    void OnResult(bool finished);
};

}  // namespace Velmoran::Game::Ad
