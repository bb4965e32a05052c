#pragma once
#include <functional>

namespace Velmoran::Game::UI {

// The placements of the rewarded videos the windows offer.
enum class AdType { FINISH_LEVEL_X2 = 1, ADD_MOVES = 3, ADD_LIVE_ON_LEVEL = 4, ADD_LIVE_ON_MAP = 5 };

// Rewarded videos as the windows offer them. The ad service implements it
// once it exists (State::Outlet<IRewardedVideo>); until then no video is
// ever ready and none rewards.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual bool VideoIsReady() const = 0;
    // `done` hears whether the video was watched to its end.
    virtual void ShowRewardedAd(AdType type, std::function<void(bool rewarded)> done) = 0;
};

// The implementation set up, else the one that never rewards.
IRewardedVideo& RewardedVideo();

}  // namespace Velmoran::Game::UI
