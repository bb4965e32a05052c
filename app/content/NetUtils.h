#pragma once
#include <string>
#include <string_view>

#include "common/NetBundleTags.h"
#include "app/content/BundlesType.h"
#include "platform/RuntimePlatform.h"
#include "platform/SystemLanguage.h"

namespace Quenzal::Utils {

// Addresses of remote content, relative to the content-server base
// Configs::BaseCDN (empty in this build, so every address is a bare path).
// Each address is built on first use and kept for the process.
class NetUtils {
public:
    static constexpr float WWWTimeout = 5;       // general requests
    static constexpr float WWWBundleTimeout = 25;  // stall limit of a bundle download, game seconds
    static constexpr float WWWTimeTimeout = 60;  // time-server requests
    static constexpr double WWWBundlesXmlExpirationTime = 3600;  // catalogue age limit, real seconds

    static constexpr std::string_view DefsFilename = "defs.xml";
    static constexpr std::string_view BundlesFilename = "bundles.xml";
    static constexpr std::string_view VersionFilename = "version.xml";
    static constexpr std::string_view ManifestFilename = "manifest.xml";
    static constexpr std::string_view ExtraMapFilename = "extraMap.xml";
    static constexpr std::string_view FoodCourtFilename = "foodCourt.xml";
    static constexpr std::string_view ContestFilename = "contest.xml";
    static constexpr std::string_view HolidaysFilename = "holidays.xml";
    static constexpr std::string_view SalesFilename = "sale.xml";
    static constexpr std::string_view HappyHourFilename = "happyHour.xml";
    static constexpr std::string_view PlacementsFilename = "placements.xml";
    static constexpr std::string_view MarathonFilename = "marathon.xml";

    // "MAC", "WIN", "IOS", "ANDROID", "WEBGL" or "UNK", of the running platform.
    static const std::string& RuntimePlatformPrefix();
    static std::string_view PlatformPrefix(Engine::RuntimePlatform platform);

    // "{base}/bundles/{ClientVerString}/{platform}/{tier}/bundles.xml"
    static const std::string& GetBundlesLink(BundlesType tier);
    // "{base}/bundles/{ClientVerString}/{platform}/{tier}/{name}"
    static const std::string& GetCdnURLByBundleName(BundlesType tier, const std::string& name);
    // "{streaming assets}/bundles/{tier}/{name}": the copy shipped with the application.
    static const std::string& GetClientURLByBundleName(BundlesType tier, const std::string& name);

    // "{base}/configs/{ClientShortVerString}/{platform}/{file}"
    static const std::string& VersionLink();
    static const std::string& ManifestLink();
    static const std::string& ExtraMapLink();
    static const std::string& FoodCourtLink();
    static const std::string& HolidaysLink();
    static const std::string& ContestLink();
    static const std::string& SalesLink();
    static const std::string& HappyHourLink();
    static const std::string& PlacementsLink();
    static const std::string& MarathonLink();
    static std::string GetCustomDefsLink(std::string_view file);
    static std::string GetDefaultDefsLink();

    // "{base}/locales/{ClientShortVerString}/{platform}/locale{Language}.xml"
    static const std::string& GetLocaleLink(Engine::SystemLanguage lang);
    static const std::string& GetLocaleFilename(Engine::SystemLanguage lang);

    static const std::string& GetBundleTagStr(NetBundleTags tag);
    static const std::string& GetBundlesTypeStr(BundlesType tier);
};

}  // namespace Quenzal::Utils
