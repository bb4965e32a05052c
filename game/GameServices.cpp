#include "game/GameServices.h"

#include "core/utils/EnumHelpers.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "state/links/Outlet.h"

namespace Velmoran::Tools {

namespace {

// Takes the implementation away unless another one came meanwhile.
template <class I>
void Unset(I* implementation) {
    if (State::Outlet<I>::Get() == implementation) State::Outlet<I>::Set(nullptr);
}

}  // namespace

GameServices::GameServices() {
    for (const auto& [kind, _] : Quenzal::Utils::EnumEntries<AnalyticsProviderKind>()) {
        auto& provider = providers_.emplace_back(
            std::make_unique<LogAnalyticsProvider>(Tovask::Helpers::EnumHelpers::ToLower(kind)));
        AnalyticsManager::SetProvider(kind, provider.get());
    }
    State::Outlet<State::IAnalytics>::Set(&analytics_);
    State::Outlet<State::ILevelAnalytics>::Set(&analytics_);
    State::Outlet<State::ITutorialFunnel>::Set(&tutorialFunnel_);
    Tovask::Tools::Ad::AdManager::SetMediation(&adMediation_);
    State::Outlet<State::IAdService>::Set(&adService_);
    State::Outlet<Game::UI::IRewardedVideo>::Set(&rewardedVideos_);
    State::Outlet<Game::UI::IOfferwall>::Set(&offerwall_);
    State::Outlet<Quenzal::Common::UI::IWindowBundles>::Set(&windowBundles_);
    State::Outlet<Engine::INotificationCenter>::Set(&notificationCenter_);
    State::Outlet<Engine::ILinkOpener>::Set(&links_);
}

GameServices::~GameServices() {
    Unset<Engine::ILinkOpener>(&links_);
    Unset<Engine::INotificationCenter>(&notificationCenter_);
    Unset<Quenzal::Common::UI::IWindowBundles>(&windowBundles_);
    Unset<Game::UI::IOfferwall>(&offerwall_);
    Unset<Game::UI::IRewardedVideo>(&rewardedVideos_);
    Unset<State::IAdService>(&adService_);
    Tovask::Tools::Ad::AdManager::SetMediation(nullptr);
    Unset<State::ITutorialFunnel>(&tutorialFunnel_);
    Unset<State::ILevelAnalytics>(&analytics_);
    Unset<State::IAnalytics>(&analytics_);
    for (const auto& entry : Quenzal::Utils::EnumEntries<AnalyticsProviderKind>())
        AnalyticsManager::SetProvider(entry.value, nullptr);
}

}  // namespace Velmoran::Tools
