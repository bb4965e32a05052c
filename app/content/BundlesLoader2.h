#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/content/AssetBundleInfo.h"
#include "app/content/BundleCache.h"
#include "app/content/BundlesInfoHolder.h"
#include "app/content/CacheCleanUtility.h"
#include "app/content/DiskUtils.h"
#include "app/content/IBundlesLoader2.h"
#include "app/content/IContentClient.h"
#include "core/instances/SingleBehaviour.h"

namespace Quenzal::Utils {

// The content loader: one cross-scene component.
//
// Remote content is off as the game ships (Configs::EnableBundles, and no
// content client exists): every bundle counts as downloaded and a bundle
// request answers at once with the held bundle's handle or a fall-back handle
// onto application resources. UseRemoteContent switches the download path on:
// the catalogue "bundles.xml" is fetched over HTTPS only, and a bundle is used
// only when its bytes match the catalogue's size and hash.
class BundlesLoader2 : public SingleBehaviour<BundlesLoader2, IBundlesLoader2>, public IBundlesLoader2 {
public:
    struct RemoteContent {
        std::shared_ptr<IContentClient> client;
        std::shared_ptr<BundleCache> cache;
        std::function<std::uint64_t()> availableSpace = DiskUtils::CheckAvailableSpace;
    };

    BundlesLoader2();
    void UseRemoteContent(RemoteContent remote);
    // The cleaner that clears the previous version's bundles out of the
    // cache once a catalogue arrives; without one the cache is left as it is.
    void UseCacheCleaner(CacheCleanUtility& cleaner) { cleaner_ = &cleaner; }
    bool IsRemoteContentOn() const { return remote_.has_value(); }

    using IBundlesLoader2::DownloadBundle;
    using IBundlesLoader2::DownloadTag;
    using IBundlesLoader2::DownloadTags;

    BundlesType GetBundlesType() override;
    void SetBundlesType(BundlesType type) override;

    Engine::Promise<void> DownloadTag(NetBundleTags tag, const DownloadingTagOpts& opts) override;
    Engine::Promise<void> DownloadTags(const std::vector<NetBundleTags>& tags, const DownloadingTagOpts& opts) override;
    Engine::Promise<std::shared_ptr<IBundleWrapper2>> DownloadBundle(const std::string& name,
                                                                    const DownloadingBundleOpts& opts) override;

    Engine::Promise<CheckDiskSpaceResult> CheckDiskSpaceForTag(NetBundleTags tag) override;
    Engine::Promise<CheckDiskSpaceResult> CheckDiskSpaceForBundle(const std::string& name) override;

    bool IsTagDownloaded(NetBundleTags tag) override;
    bool IsTagCurrentDownloading(NetBundleTags tag) const override;
    float GetTagDownloadingProgress(NetBundleTags tag) const override;
    int GetDownloadingTagCount(bool onlyForeground) const override;

    bool IsBundleDownloaded(const std::string& name) override;
    bool IsBundleCurrentDownloading(const std::string& name) const override;
    float GetBundleDownloadingProgress(const std::string& name) const override;
    int GetDownloadingBundleCount(bool onlyForeground) const override;

    // The catalogue entry of that name; null without a catalogue of this client version.
    const AssetBundleInfo* FindBundleInfo(const std::string& name) const;
    std::uint64_t FindBundleSize(const std::string& name) const;
    // The summed catalogue sizes of the tag's bundles.
    std::uint64_t FindTagSize(NetBundleTags tag);

    Engine::Promise<std::uint64_t> RequestBundleSize(const std::string& name);
    Engine::Promise<std::uint64_t> RequestTagSize(NetBundleTags tag);
    // Shared by all callers while pending.
    Engine::Promise<void> WaitCachingReady();
    Engine::Promise<void> WaitBundlesInfo();

protected:
    void OnCreate() override;

private:
    struct DownloadingTagInfo {
        Engine::Promise<void> Promise;
        DownloadingTagOpts Opts;
        float Progress = 0;
    };
    struct DownloadingBundleInfo {
        Engine::Promise<std::shared_ptr<IBundleWrapper2>> Promise;
        DownloadingBundleOpts Opts;
        float Progress = 0;
    };

    BundlesType DetectBundlesType() const;
    bool CheckBundlesInfo();
    bool CheckBundlesInfoLastUpdateTime() const;
    // Fills `list` with the names of the tag's catalogue bundles and returns it.
    const std::vector<std::string>& TagBundles(NetBundleTags tag, std::vector<std::string>& list) const;
    std::uint64_t AvailableSpace() const;

    Engine::Promise<std::shared_ptr<IBundleWrapper2>> StartBundleDownload(const std::string& name,
                                                                         const DownloadingBundleOpts& opts);
    Engine::Promise<std::shared_ptr<AssetBundle>> WaitBundleDownloading(const std::string& name);
    Engine::Routine WaitCachingReadyRoutine(Engine::Promise<void> promise);
    Engine::Routine WaitBundlesInfoRoutine(Engine::Promise<void> promise);
    Engine::Routine WaitCdnBundleDownloadRoutine(std::string name, std::string address, AssetBundleInfo entry,
                                                 Engine::Promise<std::shared_ptr<AssetBundle>> promise);

    BundlesType bundlesType_ = BundlesType::None;
    std::map<NetBundleTags, DownloadingTagInfo> downloadingTags_;
    std::map<std::string, DownloadingBundleInfo> downloadingBundles_;
    std::unique_ptr<BundlesInfoHolder> bundlesInfo_;
    double bundlesInfoLastUpdateTime_ = -3600;  // real seconds since start-up
    std::optional<Engine::Promise<void>> waitCachingReadyPromise_;
    std::optional<Engine::Promise<void>> waitBundlesInfoPromise_;
    // Scratch lists of a tag's bundles, reused by each kind of query.
    std::vector<std::string> downloadTagBundles_;
    std::vector<std::string> isTagDownloadedBundles_;
    std::vector<std::string> findTagSizeBundles_;
    std::optional<RemoteContent> remote_;
    Engine::Ref<CacheCleanUtility> cleaner_;
    Engine::Ref<BundlesLoader2> self_;  // what promise steps reach the loader through
};

}  // namespace Quenzal::Utils
