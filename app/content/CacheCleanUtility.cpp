/*
 * Deletes the sub-folders of the bundle cache that no downloaded bundle accounts for, after a
 * change of client version. TryCleanCache starts a routine that compares the version stored in the
 * preferences with the running one, gathers the downloaded bundles of the catalogue and passes
 * them to DoCleanProgress. That lists the real sub-folders, strikes out the folder of each bundle
 * it can load, removes the rest and stores the version. inProgress_ is raised before the clean and
 * lowered on each return of DoCleanProgress, so a routine started meanwhile cleans nothing.
 */
#include "app/content/CacheCleanUtility.h"

#include <algorithm>
#include <system_error>

#include "core/config/Configs.h"
#include "app/content/BundlesLoader2.h"
#include "app/content/NetUtils.h"
#include "core/logging/Log.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Prefs.h"

namespace Quenzal::Utils {

namespace fs = std::filesystem;

namespace {
// A real folder: a symbolic link, even to a folder, is not one.
bool IsRealDirectory(const fs::path& path) {
    // symlink_status looks at the entry itself where status would follow a link. A failed lookup
    // sets the error code instead of throwing and reads as false.
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

bool HoldsLock(const fs::path& dir) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(dir / "__lock", error));
}
}  // namespace

Engine::RoutineHandle CacheCleanUtility::TryCleanCache(const std::vector<AssetBundleInfo>& allBundlesInfo,
                                                       BundleCache& cache) {
    // The routine takes its own copy of the list, so the caller's vector may go away; the cache is
    // held by reference and must outlive the routine.
    return StartRoutine(TryCleanCacheProcess(allBundlesInfo, cache));
}

std::string CacheCleanUtility::LastInstalledVersion() { return Engine::Prefs::GetString(std::string(VersionKey)); }

void CacheCleanUtility::SetLastInstalledVersion(const std::string& version) {
    Engine::Prefs::SetString(std::string(VersionKey), version);
    Engine::Prefs::Save();
    Log::TraceFormat(LogTag::Download, "CacheCleanUtility: LastInstalledVersion now is \"{0}\"", version);
}

const std::string& CacheCleanUtility::ActualVersion() { return Configs::ClientVerString(); }

// Makes the two versions equal, so IsCacheCleanRequired answers false until the client version
// changes.
void CacheCleanUtility::MarkAsCleaned() { SetLastInstalledVersion(ActualVersion()); }

std::optional<fs::path> CacheCleanUtility::FindCacheDirectory(Engine::RuntimePlatform platform,
                                                              const BundleCache& cache) {
    using Engine::RuntimePlatform;
    switch (platform) {
        case RuntimePlatform::Android:
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::WindowsEditor:
            return cache.Folder();
        case RuntimePlatform::IPhonePlayer:
            // Goes one folder up and into "Library": with data path "/a/Documents" and a cache
            // folder named "Cache" the result is "/a/Library/Cache".
            return fs::path(GetUpperDirectory(Engine::Files::PersistentDataPath().string())) / "Library" /
                   cache.Folder().filename();
        // No folder makes IsCacheCleanRequired false, which keeps TryCleanCacheProcess from
        // dereferencing an empty optional.
        default:
            return std::nullopt;
    }
}

std::string CacheCleanUtility::GetUpperDirectory(const std::string& path) {
    // "/a/b" gives "/a", while "/a" has its last slash at 0 and gives empty text.
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return {};
    return path.substr(0, slash);
}

bool CacheCleanUtility::IsCacheCleanRequired(const BundleCache& cache) const {
    // The versions are only tested for being different, so going back to an older client asks for
    // a clean just as an update does.
    return Configs::EnableBundles && FindCacheDirectory(Engine::Application::Platform(), cache) &&
           LastInstalledVersion() != ActualVersion() && !inProgress_;
}

Engine::Routine CacheCleanUtility::TryCleanCacheProcess(std::vector<AssetBundleInfo> allBundlesInfo,
                                                        BundleCache& cache) {
    if (IsCacheCleanRequired(cache)) {
        Log::TraceFormat(LogTag::Download, "CacheCleanUtility: Need to clean cache (\"{0}\" != \"{1}\").",
                         ActualVersion(), LastInstalledVersion());
        // Raised before the first wait of the clean, because other routines can run while this one
        // is suspended.
        inProgress_ = true;
        co_await DoCleanProgress(*FindCacheDirectory(Engine::Application::Platform(), cache),
                                 FindRequiredBundles(allBundlesInfo), cache);
    }
    // Waits a frame on both paths, so the routine also spans a frame when there is nothing to
    // clean.
    co_await Engine::NextFrame{};
}

CacheCleanUtility::BundlesCollection CacheCleanUtility::FindRequiredBundles(
    const std::vector<AssetBundleInfo>& allBundlesInfo) {
    BundlesCollection bundles;
    IBundlesLoader2* loader = BundlesLoader2::Instance();
    // The empty list does not get every folder deleted: DoCleanProgress tests for the loader
    // itself before it lists any.
    if (!loader) return bundles;
    for (const auto& entry : allBundlesInfo) {
        // The first downloaded entry of a name wins: of (a, h1) and (a, h2) only (a, h1) is taken.
        const bool known = std::any_of(bundles.begin(), bundles.end(),
                                       [&](const auto& bundle) { return bundle.first == entry.Name; });
        if (known || !loader->IsBundleDownloaded(entry.Name)) continue;
        Log::TraceFormat(LogTag::Download, "CacheCleanUtility: Bundle \"{0}\" is required.", entry.Name);
        bundles.emplace_back(entry.Name, entry.Hash);
    }
    return bundles;
}

Engine::Routine CacheCleanUtility::DoCleanProgress(fs::path dir, BundlesCollection bundles, BundleCache& cache) {
    // Without the loader no bundle could be told apart from an unused folder.
    if (!BundlesLoader2::Instance()) {
        Log::TraceError(LogTag::Download, "CacheCleanUtility: no content loader; the cache stays");
        inProgress_ = false;
        co_return;
    }
    if (!IsRealDirectory(dir)) {
        Log::TraceFormat(LogTag::Download, "CacheCleanUtility: Cache is not found in \"{0}\".", dir.string());
        // An absent cache counts as cleaned, so the version is stored on this path too.
        inProgress_ = false;
        MarkAsCleaned();
        co_return;
    }
    Log::TraceFormat(LogTag::Download, "CacheCleanUtility: Cache directory is \"{0}\"", dir.string());
    std::vector<fs::path> candidates;
    std::error_code error;
    // Plain files and links are left out here and therefore never deleted. A folder that can't be
    // opened sets the error code and gives no entries.
    for (const auto& entry : fs::directory_iterator(dir, error))
        if (IsRealDirectory(entry.path())) candidates.push_back(entry.path());
    const std::size_t total = candidates.size();

    // One bundle at a time, since each call keeps a reference to candidates across its waits and
    // may erase from it.
    for (const auto& [name, hash] : bundles) co_await CheckBundleCache(name, hash, candidates, cache);

    Log::TraceFormat(LogTag::Download, "CacheCleanUtility: Bundles: {0}, Directories: total: {1}, required: {2}, unused: {3}",
                     bundles.size(), total, total - candidates.size(), candidates.size());
    // What is still listed had no loaded bundle to claim it; the folder of a bundle that failed to
    // load is among them.
    RemoveDirectories(candidates);
    inProgress_ = false;
    MarkAsCleaned();
}

Engine::Routine CacheCleanUtility::CheckBundleCache(std::string bundleName, Hash128 bundleHash,
                                                    std::vector<fs::path>& subDirectories, BundleCache& cache) {
    const BundlesType tier = BundlesLoader2::Instance()->GetBundlesType();
    auto request = cache.Request(NetUtils::GetCdnURLByBundleName(tier, bundleName), bundleHash, 0);
    while (!request->IsDone()) co_await Engine::NextFrame{};
    auto bundle = request->Bundle();
    if (!bundle) co_return;
    // The cache marks the folder of a loaded bundle with "__lock"; the
    // bundle's own folder is the one named after it.
    auto found = std::find_if(subDirectories.begin(), subDirectories.end(), [&](const fs::path& dir) {
        // Both tests count: a folder with the right name but without the lock file is not struck
        // out.
        return dir.filename() == bundleName && HoldsLock(dir);
    });
    Log::TraceFormat(LogTag::Download, "CacheCleanUtility: Cache for \"{0}\" is \"{1}\".", bundleName,
                     found == subDirectories.end() ? std::string() : found->string());
    if (found != subDirectories.end()) subDirectories.erase(found);
    // Comes after the search, which relies on the mark the cache sets for a loaded bundle.
    bundle->Unload();
}

void CacheCleanUtility::RemoveDirectories(const std::vector<fs::path>& dirs) {
    int count = 0;
    for (const auto& dir : dirs) {
        std::error_code error;
        if (!fs::exists(fs::symlink_status(dir, error))) continue;
        // remove_all deletes links themselves, never what they point to.
        fs::remove_all(dir, error);
        // One failure doesn't stop the loop; count covers only the folders removed without an
        // error.
        if (error) {
            Log::TraceErrorFormat(LogTag::Download, "CacheCleanUtility: Can't delete \"{0}\": \"{1}\"", dir.string(),
                                  error.message());
            continue;
        }
        ++count;
    }
    Log::TraceFormat(LogTag::Download, "CacheCleanUtility: Successfully delete {0} directories.", count);
}

}  // namespace Quenzal::Utils
