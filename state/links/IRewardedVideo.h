#pragma once
#include <functional>

#include "common/AdType.h"

namespace Velmoran::State {

// Rewarded videos as the windows offer them. The services implement it
// (Outlet<IRewardedVideo>); without it no video is ever ready and none
// rewards.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual bool VideoIsReady() const = 0;
    // `done` hears whether the video was watched to its end.
    virtual void ShowRewardedAd(Tovask::Tools::Ad::AdType type, std::function<void(bool rewarded)> done) = 0;
};

}  // namespace Velmoran::State
