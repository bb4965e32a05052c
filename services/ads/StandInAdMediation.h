#pragma once
#include <string>

#include "platform/Ref.h"
#include "services/ads/IAdMediation.h"

namespace Engine {
class Component;
}

namespace Tovask::Tools::Ad {

// The stand-in for the ad-mediation service, which is not part of this game.
// In a development build a rewarded video is always available and, once
// shown, reports itself rewarded and then closed after VIDEO_SECONDS of game
// time, so every video path can be walked in the window; in any other build
// no video is ever available, so no reward is handed out for a video nobody
// watched. The offerwall is never available. It logs what it is asked, never
// the application key.
class StandInAdMediation final : public IAdMediation {
public:
    static constexpr float VIDEO_SECONDS = 1.5f;

    void Start(const std::string& appKey, IAdMediationListener& listener) override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& placement) override;
    bool IsOfferwallAvailable() const override { return false; }
    void ShowOfferwall() override {}
    void GetOfferwallCredits() override {}

private:
    IAdMediationListener* listener_ = nullptr;
    // The object whose routine plays the videos; made on the first show.
    Engine::Ref<Engine::Component> player_;
};

}  // namespace Tovask::Tools::Ad
