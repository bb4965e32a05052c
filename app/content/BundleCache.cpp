/*
 * Serves bundles from files on the device and downloads those that are absent or damaged. Request
 * finishes a cached bundle at once, or starts a download that the caller drives by polling IsDone.
 * Both ways lead to BundleRequest::Finish, which checks the bytes, stores them if they were
 * downloaded, parses them and marks the bundle as loaded. A step that goes wrong ends the request
 * through Fail with an error text.
 */
#include "app/content/BundleCache.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "app/content/BundleName.h"
#include "core/utils/CompositeFormat.h"

namespace Quenzal::Utils {

namespace fs = std::filesystem;

namespace {
// Gives "ui" for "content/v1/ui" and the whole text when there is no slash. An address ending in a
// slash gives an empty name, which the name check refuses.
std::string LastSegment(const std::string& url) {
    const auto slash = url.find_last_of('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

BundleCache::BundleCache(fs::path folder, std::shared_ptr<IContentClient> client)
    : folder_(std::move(folder)), client_(std::move(client)) {}

fs::path BundleCache::DataPath(const std::string& name, const Hash128& hash) const {
    return folder_ / name / hash.ToString() / "__data";
}

fs::path BundleCache::LockPath(const std::string& name) const { return folder_ / name / "__lock"; }

bool BundleCache::IsCached(const std::string& name, const Hash128& hash) const {
    std::error_code error;
    // The name is checked before a path is built from it. symlink_status does not follow links, so
    // a link in place of the data file does not count as cached, and the error code makes a failed
    // lookup give false instead of throwing.
    return IsPlainBundleName(name) && fs::is_regular_file(fs::symlink_status(DataPath(name, hash), error));
}

std::shared_ptr<BundleRequest> BundleCache::Request(const std::string& url, const Hash128& hash,
                                                     std::uint64_t expectedSize) {
    auto request = std::make_shared<BundleRequest>();
    request->cache_ = this;
    request->name_ = LastSegment(url);
    request->hash_ = hash;
    request->expectedSize_ = expectedSize;
    if (!IsPlainBundleName(request->name_)) {
        // Failures come back as finished requests, so the caller has an object to poll and not a
        // null.
        request->Fail(Format("Bundle name is not a plain name: '{0}'", request->name_));
        return request;
    }
    if (IsCached(request->name_, hash)) {
        auto file = ReadFile(DataPath(request->name_, hash));
        if (file && Hash128::Of(*file) == hash) {
            // No download is set on this path, so Finish does not write the file back to the
            // cache.
            request->Finish(*file);
            return request;
        }
        // A damaged copy is dropped and fetched again.
        std::error_code error;
        // The parent is the folder of this one hash, so copies under other hashes and the lock
        // file stay.
        fs::remove_all(DataPath(request->name_, hash).parent_path(), error);
    }
    if (!client_) {
        request->Fail("No content client");
    } else {
        request->download_ = client_->Get(url);
    }
    return request;
}

// Returns an error text, empty on success.
std::string BundleCache::Store(const std::string& name, const Hash128& hash, const std::string& file) const {
    const fs::path path = DataPath(name, hash);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return "Cannot write the bundle cache: " + error.message();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    out.close();
    // Tested after the close, because a write error may show only when the buffered bytes are
    // flushed.
    if (!out) return "Cannot write the bundle cache";
    return {};
}

bool BundleRequest::IsDone() {
    // The poll itself does the closing work: the first call after the download ends checks, stores
    // and parses the file before it returns.
    if (!done_ && download_ && download_->IsDone()) {
        if (!download_->Succeeded())
            Fail(download_->Error().empty() ? Format("HTTP status {0}", download_->StatusCode()) : download_->Error());
        else
            Finish(download_->Body());
    }
    return done_;
}

float BundleRequest::Progress() const {
    if (done_) return 1;
    return download_ ? download_->Progress() : 0;
}

// On a request that is already done Fail changes nothing, so a bundle that was delivered stays
// available.
void BundleRequest::Abort() {
    if (download_) download_->Abort();
    Fail("Request aborted");
}

void BundleRequest::Finish(const std::string& file) {
    if (expectedSize_ != 0 && file.size() != expectedSize_)
        return Fail(Format("Bundle size {0} differs from the expected {1}", file.size(), expectedSize_));
    if (Hash128::Of(file) != hash_) return Fail("Bundle content does not match its hash");
    if (download_) {
        if (std::string error = cache_->Store(name_, hash_, file); !error.empty()) return Fail(std::move(error));
    }
    const fs::path lock = cache_->LockPath(name_);
    // The callback holds a copy of the lock path and not the request or the cache, because the
    // bundle can outlive the request.
    bundle_ = AssetBundle::FromFile(name_, file, [lock] {
        std::error_code error;
        fs::remove(lock, error);
    });
    if (!bundle_) return Fail("Not a bundle file");
    // Opening the stream creates the empty lock file. Its folder exists by now, since the data
    // file lies below it, and a file that did not parse gets no lock.
    std::ofstream{lock};
    done_ = true;
}

void BundleRequest::Fail(std::string error) {
    if (done_) return;
    done_ = true;
    error_ = std::move(error);
}

}  // namespace Quenzal::Utils
