#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/content/AssetBundle.h"
#include "app/content/Hash128.h"
#include "app/content/IContentClient.h"

namespace Quenzal::Utils {

// A bundle load through the cache; polled once per frame. The cache outlives
// its requests.
class BundleRequest {
public:
    bool IsDone();
    float Progress() const;
    // Why there is no bundle; empty on success.
    const std::string& Error() const { return error_; }
    std::shared_ptr<AssetBundle> Bundle() const { return bundle_; }
    // Ends a download in flight with an error.
    void Abort();

private:
    friend class BundleCache;
    void Finish(const std::string& file);
    void Fail(std::string error);

    class BundleCache* cache_ = nullptr;
    std::string name_;
    Hash128 hash_;
    std::uint64_t expectedSize_ = 0;
    std::shared_ptr<ContentRequest> download_;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
    bool done_ = false;
};

// The on-device bundle cache: "<folder>/<name>/<hash>/__data" holds a bundle
// file, and "<folder>/<name>/__lock" marks a bundle that is loaded. A bundle
// is loaded only when its bytes match the hash (and the size, when known) it
// was asked with, so a cached or downloaded file that differs is never used.
class BundleCache {
public:
    BundleCache(std::filesystem::path folder, std::shared_ptr<IContentClient> client);

    const std::filesystem::path& Folder() const { return folder_; }
    bool Ready() const { return true; }
    bool IsCached(const std::string& name, const Hash128& hash) const;

    // Loads the bundle named by the last segment of `url` from the cache, or
    // downloads it into the cache first. `expectedSize` 0 skips the size check.
    std::shared_ptr<BundleRequest> Request(const std::string& url, const Hash128& hash, std::uint64_t expectedSize);

private:
    friend class BundleRequest;
    std::filesystem::path DataPath(const std::string& name, const Hash128& hash) const;
    std::filesystem::path LockPath(const std::string& name) const;
    std::string Store(const std::string& name, const Hash128& hash, const std::string& file) const;

    std::filesystem::path folder_;
    std::shared_ptr<IContentClient> client_;
};

}  // namespace Quenzal::Utils
