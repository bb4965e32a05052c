#pragma once
#include <memory>
#include <vector>

#include "app/content/WindowBundles.h"
#include "game/GameOfferwall.h"
#include "platform/desktop/DesktopNotificationCenter.h"
#include "platform/desktop/XdgLinkOpener.h"
#include "services/ads/AdService.h"
#include "services/ads/RewardedVideos.h"
#include "services/ads/StandInAdMediation.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/LogAnalyticsProvider.h"
#include "state/links/OutletBinding.h"
#include "tutorial/TutorialAnalytics.h"

namespace Velmoran::Tools {

// The outside services as this build has them, set up for the life of the
// game: every analytics provider is the logging stand-in and the ad service
// is its stand-in; the game state's analytics and ad outlets and the
// windows' rewarded videos and the shop's offerwall go to the facades over
// them, the starters' tutorial funnel reports through the analytics, the
// windows' content bundles go to the content loader and the local
// notifications to the desktop's notification center, and pages outside the
// game (the store's rating page) to the desktop's browser. Taken away again
// when it ends.
class GameServices {
public:
    GameServices();
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

private:
    std::vector<std::unique_ptr<LogAnalyticsProvider>> providers_;
    GameAnalytics analytics_;
    Game::Tutorial::TutorialAnalytics tutorialFunnel_;
    Tovask::Tools::Ad::StandInAdMediation adMediation_;
    Tovask::Tools::Ad::AdService adService_;
    Tovask::Tools::Ad::RewardedVideos rewardedVideos_;
    GameOfferwall offerwall_;
    Quenzal::Utils::WindowBundles windowBundles_;
    Engine::Desktop::DesktopNotificationCenter notificationCenter_;
    Engine::Desktop::XdgLinkOpener links_;

    State::OutletBinding<State::IAnalytics> analyticsBinding_{analytics_};
    State::OutletBinding<State::ILevelAnalytics> levelAnalyticsBinding_{analytics_};
    State::OutletBinding<State::ITutorialFunnel> tutorialFunnelBinding_{tutorialFunnel_};
    State::OutletBinding<State::IAdService> adServiceBinding_{adService_};
    State::OutletBinding<State::IRewardedVideo> rewardedVideosBinding_{rewardedVideos_};
    State::OutletBinding<Game::UI::IOfferwall> offerwallBinding_{offerwall_};
    State::OutletBinding<Quenzal::Common::UI::IWindowBundles> windowBundlesBinding_{windowBundles_};
    State::OutletBinding<Engine::INotificationCenter> notificationCenterBinding_{notificationCenter_};
    State::OutletBinding<Engine::ILinkOpener> linksBinding_{links_};
};

}  // namespace Velmoran::Tools
