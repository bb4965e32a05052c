#pragma once
#include <functional>

#include "common/AdType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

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
    // Makes `button` the witch cinema's watch button, once: from then on it
    // (with `label`) shows whether a video can be watched or the cinema's
    // time left, and a video it plays to the end is the chain's next step.
    // Without videos the button is left as it is.
    virtual void MakeWitchCinemaWatchButton(Engine::Button& /*button*/, Engine::Label* /*label*/) {}
};

}  // namespace Velmoran::State
