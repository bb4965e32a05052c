/*
 * Declares the interface through which game code asks for remote content by tag or by bundle name.
 * Implementations supply the virtual methods, which take explicit options and answer with
 * promises. The non-virtual overloads add default options or turn the promise into a callback, and
 * all of them end in those virtual methods, so behaviour is changed in one place. The remaining
 * queries report what is downloaded, what is in progress and how much space is needed.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/NetBundleTags.h"
#include "app/content/BundlesType.h"
#include "app/content/CheckDiskSpaceResult.h"
#include "app/content/DownloadingOpts.h"
#include "app/content/IBundleWrapper2.h"
#include "platform/Promise.h"

namespace Quenzal::Utils {

// The single entry point for remote content: bundles, the tags that group
// them, the disk check before a download, and the download notices.
class IBundlesLoader2 {
public:
    // (error text, empty on success; needed megabytes of a disk failure, else 0)
    using TagCallback = std::function<void(const std::string& error, std::uint64_t neededMegabytes)>;
    using BundleCallback = std::function<void(std::shared_ptr<IBundleWrapper2> bundle, const std::string& error,
                                              std::uint64_t neededMegabytes)>;

    virtual ~IBundlesLoader2() = default;

    // The quality tier; the first read detects it (HD on a high-end device, else LD).
    virtual BundlesType GetBundlesType() = 0;
    virtual void SetBundlesType(BundlesType type) = 0;

    virtual Engine::Promise<void> DownloadTag(NetBundleTags tag, const DownloadingTagOpts& opts) = 0;
    // An implementation that overrides the two-argument form hides this overload by C++ name
    // lookup; call it through the interface, or add a using declaration there. The same goes for
    // DownloadTags and DownloadBundle.
    Engine::Promise<void> DownloadTag(NetBundleTags tag) { return DownloadTag(tag, DownloadingTagOpts::Default()); }
    virtual Engine::Promise<void> DownloadTags(const std::vector<NetBundleTags>& tags,
                                               const DownloadingTagOpts& opts) = 0;
    Engine::Promise<void> DownloadTags(const std::vector<NetBundleTags>& tags) {
        return DownloadTags(tags, DownloadingTagOpts::Default());
    }
    // Starts the download like the promise form and reports its end through the callback, which
    // may be empty. No promise is returned, so the callback is the caller's only word of a
    // failure.
    void DownloadTagWithCallback(NetBundleTags tag, const DownloadingTagOpts& opts, TagCallback act);
    void DownloadTagWithCallback(NetBundleTags tag, TagCallback act) {
        DownloadTagWithCallback(tag, DownloadingTagOpts::Default(), std::move(act));
    }
    void DownloadTagsWithCallback(const std::vector<NetBundleTags>& tags, const DownloadingTagOpts& opts,
                                  TagCallback act);
    void DownloadTagsWithCallback(const std::vector<NetBundleTags>& tags, TagCallback act) {
        DownloadTagsWithCallback(tags, DownloadingTagOpts::Default(), std::move(act));
    }

    virtual Engine::Promise<std::shared_ptr<IBundleWrapper2>> DownloadBundle(const std::string& name,
                                                                            const DownloadingBundleOpts& opts) = 0;
    Engine::Promise<std::shared_ptr<IBundleWrapper2>> DownloadBundle(const std::string& name) {
        return DownloadBundle(name, DownloadingBundleOpts::Default());
    }
    // On failure the callback gets a null bundle with the error text, on success the handle with
    // empty text and 0, so test the error or the pointer before using the bundle.
    void DownloadBundle(const std::string& name, const DownloadingBundleOpts& opts, BundleCallback act);
    void DownloadBundle(const std::string& name, BundleCallback act) {
        DownloadBundle(name, DownloadingBundleOpts::Default(), std::move(act));
    }

    // Resolves with both amounts rather than a yes or no; the caller applies IsEnough to them and
    // can show NeededMegabytes.
    virtual Engine::Promise<CheckDiskSpaceResult> CheckDiskSpaceForTag(NetBundleTags tag) = 0;
    virtual Engine::Promise<CheckDiskSpaceResult> CheckDiskSpaceForBundle(const std::string& name) = 0;

    // Not const, unlike the progress queries below, so an implementation may update its own state
    // while answering.
    virtual bool IsTagDownloaded(NetBundleTags tag) = 0;
    virtual bool IsTagCurrentDownloading(NetBundleTags tag) const = 0;
    virtual float GetTagDownloadingProgress(NetBundleTags tag) const = 0;
    // Derived from the count, so the two can't disagree. With onlyForeground set, background
    // requests are left out: if a single background download is running, this gives false for true
    // and true for false.
    bool IsDownloadingAnyTags(bool onlyForeground) const { return GetDownloadingTagCount(onlyForeground) > 0; }
    virtual int GetDownloadingTagCount(bool onlyForeground) const = 0;

    virtual bool IsBundleDownloaded(const std::string& name) = 0;
    virtual bool IsBundleCurrentDownloading(const std::string& name) const = 0;
    virtual float GetBundleDownloadingProgress(const std::string& name) const = 0;
    bool IsDownloadingAnyBundles(bool onlyForeground) const { return GetDownloadingBundleCount(onlyForeground) > 0; }
    virtual int GetDownloadingBundleCount(bool onlyForeground) const = 0;
};

}  // namespace Quenzal::Utils
