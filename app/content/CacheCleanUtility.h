#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/content/AssetBundleInfo.h"
#include "app/content/BundleCache.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/RuntimePlatform.h"

namespace Quenzal::Utils {

// After an update the bundle cache may still hold bundles of the previous
// version. Once per installed client version the cleaner keeps the cache
// folders of the bundles the catalogue lists and deletes the others. It runs
// only with remote content on and only where the platform's cache folder is
// known (phones and the desktop editors: never on Linux); it deletes real
// folders only and never follows a symbolic link. The game makes the one
// cleaner and hands it to the content loader (AddContentBundles).
class CacheCleanUtility : public Engine::Component {
public:
    static constexpr std::string_view VersionKey = "last_installed_version";
    // Bundle name and hash of the bundles whose folders are kept, in catalogue order.
    using BundlesCollection = std::vector<std::pair<std::string, Hash128>>;

    // Starts the clean of `cache` for the catalogue's bundles; the caller
    // waits for the returned routine.
    Engine::RoutineHandle TryCleanCache(const std::vector<AssetBundleInfo>& allBundlesInfo, BundleCache& cache);

    // The client version whose cache was last cleaned or found absent.
    static std::string LastInstalledVersion();
    static void SetLastInstalledVersion(const std::string& version);
    static const std::string& ActualVersion();
    static void MarkAsCleaned();

    // Where the platform keeps the bundle cache; none where cleaning is unsupported.
    static std::optional<std::filesystem::path> FindCacheDirectory(Engine::RuntimePlatform platform,
                                                                   const BundleCache& cache);
    // The text before the last '/', or empty when there is none or it is first.
    static std::string GetUpperDirectory(const std::string& path);

    bool IsCacheCleanRequired(const BundleCache& cache) const;
    // The downloaded bundles of the list, each name once.
    static BundlesCollection FindRequiredBundles(const std::vector<AssetBundleInfo>& allBundlesInfo);
    // Keeps the folders of `bundles` in `dir` that are in use while the bundle
    // is loaded and deletes the other sub-folders; then marks the version.
    Engine::Routine DoCleanProgress(std::filesystem::path dir, BundlesCollection bundles, BundleCache& cache);

private:
    Engine::Routine TryCleanCacheProcess(std::vector<AssetBundleInfo> allBundlesInfo, BundleCache& cache);
    static Engine::Routine CheckBundleCache(std::string bundleName, Hash128 bundleHash,
                                            std::vector<std::filesystem::path>& subDirectories, BundleCache& cache);
    static void RemoveDirectories(const std::vector<std::filesystem::path>& dirs);

    bool inProgress_ = false;
};

}  // namespace Quenzal::Utils
