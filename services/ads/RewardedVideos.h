#pragma once
#include <functional>

#include "state/links/IRewardedVideo.h"

namespace Tovask::Tools::Ad {

// The windows' rewarded videos, paced by the ads controller: a video can be
// offered while ads are on and the service has one; a placement whose
// cooldown runs shows nothing and does not reward. A watched video starts
// its placement's cooldown.
class RewardedVideos final : public Velmoran::State::IRewardedVideo {
public:
    bool VideoIsReady() const override;
    void ShowRewardedAd(AdType type, std::function<void(bool rewarded)> done) override;
    // Places the cinema's own watch-a-video button on it, with its view.
    void MakeWitchCinemaWatchButton(Engine::Button& button, Engine::Label* label) override;
};

}  // namespace Tovask::Tools::Ad
