/*
 * Plugs a logging provider for each analytics kind and the ad mediation into static managers, and
 * unplugs them at the end.
 */
#include "game/GameServices.h"

#include "core/utils/EnumHelpers.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Velmoran::Tools {

GameServices::GameServices() {
    for (const auto& [kind, _] : Quenzal::Utils::EnumEntries<AnalyticsProviderKind>()) {
        auto& provider = providers_.emplace_back(
            std::make_unique<LogAnalyticsProvider>(Tovask::Helpers::EnumHelpers::ToLower(kind)));
        // The manager gets a raw pointer; the provider stays at its address when the vector grows.
        AnalyticsManager::SetProvider(kind, provider.get());
    }
    Tovask::Tools::Ad::AdManager::SetMediation(&adMediation_);
}

// Clears the pointers while the members they name still exist.
GameServices::~GameServices() {
    Tovask::Tools::Ad::AdManager::SetMediation(nullptr);
    for (const auto& entry : Quenzal::Utils::EnumEntries<AnalyticsProviderKind>())
        AnalyticsManager::SetProvider(entry.value, nullptr);
}

}  // namespace Velmoran::Tools
