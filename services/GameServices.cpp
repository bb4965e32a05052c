/*
 * Registers one logging provider per analytics kind with the analytics manager and points both
 * state outlets at the same facade; the destructor undoes this. The manager gets raw pointers into
 * providers_, so they are withdrawn before that vector is destroyed.
 */
#include "services/GameServices.h"

#include "core/utils/EnumHelpers.h"
#include "services/analytics/AnalyticsManager.h"
#include "state/links/Outlet.h"

namespace Velmoran::Tools {

GameServices::GameServices() {
    for (const auto& [kind, _] : Quenzal::Utils::EnumEntries<AnalyticsProviderKind>()) {
        auto& provider = providers_.emplace_back(
            std::make_unique<LogAnalyticsProvider>(Tovask::Helpers::EnumHelpers::ToLower(kind)));
        AnalyticsManager::SetProvider(kind, provider.get());
    }
    State::Outlet<State::IAnalytics>::Set(&analytics_);
    State::Outlet<State::ILevelAnalytics>::Set(&analytics_);
}

GameServices::~GameServices() {
    // An outlet that was pointed elsewhere in the meantime is left as it is.
    if (State::Outlet<State::IAnalytics>::Get() == &analytics_) State::Outlet<State::IAnalytics>::Set(nullptr);
    if (State::Outlet<State::ILevelAnalytics>::Get() == &analytics_) State::Outlet<State::ILevelAnalytics>::Set(nullptr);
    for (const auto& entry : Quenzal::Utils::EnumEntries<AnalyticsProviderKind>())
        AnalyticsManager::SetProvider(entry.value, nullptr);
}

}  // namespace Velmoran::Tools
