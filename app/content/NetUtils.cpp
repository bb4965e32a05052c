/*
 * Builds the addresses of remote configs, locales and bundles, plus the paths of bundles shipped
 * with the game, and hands most of them out as references to cached strings. A request looks in
 * its map inside the one Caches object; on a miss the text is formatted from the Configs values
 * and the platform prefix, stored and returned. Bundle requests turn the tier into its name first,
 * since that name is both a path segment and a cache key. No entry is erased or rewritten here, so
 * returned references stay valid, and a cached address keeps the Configs values it was first built
 * with.
 */
#include "app/content/NetUtils.h"

#include <map>

#include "core/config/Configs.h"
#include "core/utils/CompositeFormat.h"
#include "core/utils/LangUtils.h"
#include "platform/Application.h"
#include "platform/Resources.h"

namespace Quenzal::Utils {

namespace {

// The process-wide address caches.
struct Caches {
    // Empty means not worked out yet; PlatformPrefix has no empty result, so the two cannot be
    // confused.
    std::string platformPrefix;
    // The key only views the caller's characters, so they must live as long as the cache; the
    // filename constants passed to ConfigLink do.
    std::map<std::string_view, std::string> configLinks;  // by file name
    std::map<Engine::SystemLanguage, std::string> localeFilenames;
    std::map<Engine::SystemLanguage, std::string> localeLinks;
    std::map<NetBundleTags, std::string> tagNames;
    std::map<BundlesType, std::string> tierNames;
    std::map<std::string, std::string> bundlesLinks;  // by tier name
    std::map<std::string, std::map<std::string, std::string>> cdnBundleUrls;     // tier name -> name -> address
    std::map<std::string, std::map<std::string, std::string>> clientBundleUrls;  // tier name -> name -> address
};

Caches& Cached() {
    // Constructed on the first call, so a caller running during static initialisation still finds
    // the maps ready.
    static Caches caches;
    return caches;
}

// Bundles sit under the full client version, configs and locales under the short one. The last
// field is bundles.xml for a tier's catalogue and the bundle's own name otherwise.
constexpr std::string_view kBundleFormat = "{0}/bundles/{1}/{2}/{3}/{4}";
constexpr std::string_view kConfigFormat = "{0}/configs/{1}/{2}/{3}";

const std::string& ConfigLink(std::string_view file) {
    auto& links = Cached().configLinks;
    auto it = links.find(file);
    if (it == links.end()) it = links.emplace(file, NetUtils::GetCustomDefsLink(file)).first;
    return it->second;
}

std::string ClientBundleUrl(const std::string& tierName, const std::string& name) {
    // Local content carries no version or platform segment, unlike the CDN address of the same
    // bundle.
    const std::string streamingAssets = (Engine::Resources::ContentRoot() / "StreamingAssets").string();
    return Format("{0}/bundles/{1}/{2}", streamingAssets, tierName, name);
}

// Two-level lookup shared by the CDN and client addresses: tier name first, then bundle name, so
// one name used in two tiers gets two entries. `build` runs only on a miss, and its result is kept
// under that name for good.
template <class Build>
const std::string& BundleAddress(std::map<std::string, std::map<std::string, std::string>>& table,
                                 BundlesType tier, const std::string& name, Build build) {
    const std::string& tierName = NetUtils::GetBundlesTypeStr(tier);
    auto& byName = LangUtils::GetOrCreateFromDict(table, tierName, [] { return std::map<std::string, std::string>{}; });
    auto it = byName.find(name);
    if (it == byName.end()) it = byName.emplace(name, build(tierName)).first;
    return it->second;
}

}  // namespace

std::string_view NetUtils::PlatformPrefix(Engine::RuntimePlatform platform) {
    using Engine::RuntimePlatform;
    switch (platform) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer:
            return "MAC";
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
            return "WIN";
        case RuntimePlatform::IPhonePlayer:
            return "IOS";
        case RuntimePlatform::Android:
            return "ANDROID";
        case RuntimePlatform::WebGLPlayer:
            return "WEBGL";
        // Platforms not listed share this prefix, which goes into addresses like any other.
        default:
            return "UNK";
    }
}

const std::string& NetUtils::RuntimePlatformPrefix() {
    auto& prefix = Cached().platformPrefix;
    if (prefix.empty()) prefix = PlatformPrefix(Engine::Application::Platform());
    return prefix;
}

const std::string& NetUtils::GetBundlesLink(BundlesType tier) {
    const std::string& tierName = GetBundlesTypeStr(tier);
    auto& links = Cached().bundlesLinks;
    auto it = links.find(tierName);
    if (it == links.end())
        it = links.emplace(tierName, Format(kBundleFormat, Configs::BaseCDN, Configs::ClientVerString(),
                                            RuntimePlatformPrefix(), tierName, BundlesFilename))
                 .first;
    return it->second;
}

const std::string& NetUtils::GetCdnURLByBundleName(BundlesType tier, const std::string& name) {
    return BundleAddress(Cached().cdnBundleUrls, tier, name, [&](const std::string& tierName) {
        return Format(kBundleFormat, Configs::BaseCDN, Configs::ClientVerString(), RuntimePlatformPrefix(), tierName,
                      name);
    });
}

const std::string& NetUtils::GetClientURLByBundleName(BundlesType tier, const std::string& name) {
    return BundleAddress(Cached().clientBundleUrls, tier, name,
                         [&](const std::string& tierName) { return ClientBundleUrl(tierName, name); });
}

const std::string& NetUtils::VersionLink() { return ConfigLink(VersionFilename); }
const std::string& NetUtils::ManifestLink() { return ConfigLink(ManifestFilename); }
const std::string& NetUtils::ExtraMapLink() { return ConfigLink(ExtraMapFilename); }
const std::string& NetUtils::FoodCourtLink() { return ConfigLink(FoodCourtFilename); }
const std::string& NetUtils::HolidaysLink() { return ConfigLink(HolidaysFilename); }
const std::string& NetUtils::ContestLink() { return ConfigLink(ContestFilename); }
const std::string& NetUtils::SalesLink() { return ConfigLink(SalesFilename); }
const std::string& NetUtils::HappyHourLink() { return ConfigLink(HappyHourFilename); }
const std::string& NetUtils::PlacementsLink() { return ConfigLink(PlacementsFilename); }
const std::string& NetUtils::MarathonLink() { return ConfigLink(MarathonFilename); }

// Formats anew on each call and returns by value, so a file name held in a temporary string is
// fine here, while ConfigLink would keep a view of it. On Android, "sale.xml" gives
// {base}/configs/{short version}/ANDROID/sale.xml.
std::string NetUtils::GetCustomDefsLink(std::string_view file) {
    return Format(kConfigFormat, Configs::BaseCDN, Configs::ClientShortVerString(), RuntimePlatformPrefix(), file);
}

std::string NetUtils::GetDefaultDefsLink() { return GetCustomDefsLink(DefsFilename); }

const std::string& NetUtils::GetLocaleLink(Engine::SystemLanguage lang) {
    auto& links = Cached().localeLinks;
    auto it = links.find(lang);
    // The file name comes from a cache of its own, so the first link for a language can fill two
    // maps.
    if (it == links.end())
        it = links.emplace(lang, Format("{0}/locales/{1}/{2}/{3}", Configs::BaseCDN, Configs::ClientShortVerString(),
                                        RuntimePlatformPrefix(), GetLocaleFilename(lang)))
                 .first;
    return it->second;
}

const std::string& NetUtils::GetLocaleFilename(Engine::SystemLanguage lang) {
    auto& names = Cached().localeFilenames;
    auto it = names.find(lang);
    if (it == names.end()) it = names.emplace(lang, Format("locale{0}.xml", Engine::SystemLanguageName(lang))).first;
    return it->second;
}

const std::string& NetUtils::GetBundleTagStr(NetBundleTags tag) {
    auto& names = Cached().tagNames;
    auto it = names.find(tag);
    if (it == names.end()) it = names.emplace(tag, EnumToString(tag)).first;
    return it->second;
}

// Whatever EnumToString gives for a tier becomes a folder in both the CDN and the client
// addresses, so changing that text moves where bundles are looked for.
const std::string& NetUtils::GetBundlesTypeStr(BundlesType tier) {
    auto& names = Cached().tierNames;
    auto it = names.find(tier);
    if (it == names.end()) it = names.emplace(tier, EnumToString(tier)).first;
    return it->second;
}

}  // namespace Quenzal::Utils
