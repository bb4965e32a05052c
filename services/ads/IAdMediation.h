#pragma once
#include <map>
#include <string>

namespace Tovask::Tools::Ad {

// What the ad-mediation service tells the game, on the main thread.
class IAdMediationListener {
public:
    virtual ~IAdMediationListener() = default;
    virtual void OnRewardedVideoRewarded() = 0;
    virtual void OnRewardedVideoClosed() = 0;
    virtual void OnRewardedVideoShowFailed(const std::string& error) = 0;
    virtual void OnOfferwallAvailable(bool canShow) = 0;
    virtual void OnOfferwallOpened() = 0;
    virtual void OnOfferwallShowFailed(const std::string& error) = 0;
    virtual void OnOfferwallClosed() = 0;
    // Text keys to values, "credits" and "totalCredits" among them.
    virtual void OnOfferwallCredited(const std::map<std::string, std::string>& credits) = 0;
    virtual void OnGetOfferwallCreditsFailed(const std::string& error) = 0;
};

// The ad-mediation service for rewarded videos and the offerwall. The real
// service lies outside the game; a binding or a stand-in implements this.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;
    // Client-side callbacks on, the integration checked, the service started
    // with the application key and the listener set (replacing an earlier one).
    virtual void Start(const std::string& appKey, IAdMediationListener& listener) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    virtual bool IsOfferwallAvailable() const = 0;
    virtual void ShowOfferwall() = 0;
    // Asks for the current credits; they come as OnOfferwallCredited.
    virtual void GetOfferwallCredits() = 0;
};

}  // namespace Tovask::Tools::Ad
