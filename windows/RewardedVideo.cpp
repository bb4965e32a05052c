/*
 * Hands out the rewarded-video implementation set in the outlet, or a fallback that is never ready
 * and answers false, so callers need no null check.
 */
#include "windows/RewardedVideo.h"

#include "state/links/Outlet.h"

namespace Velmoran::Game::UI {

namespace {

class NoVideos final : public IRewardedVideo {
public:
    bool VideoIsReady() const override { return false; }
    void ShowRewardedAd(AdType, std::function<void(bool)> done) override {
        // Answered at once, so a caller waiting for the result can go on.
        if (done) done(false);
    }
};

}  // namespace

IRewardedVideo& RewardedVideo() {
    static NoVideos none;
    IRewardedVideo* set = State::Outlet<IRewardedVideo>::Get();
    return set ? *set : none;
}

}  // namespace Velmoran::Game::UI
