/*
 * Gets content bundles onto the device and hands out handles to them, with promises for the work
 * that takes time. A tag request becomes a sequence of bundle requests; a bundle request waits for
 * the cache and the catalogue, checks the disk, polls the download once a frame and passes the
 * result to the bundle holder. Requests for work already under way join it through two maps, whose
 * entries are added before the work starts and erased when it settles. Promise steps reach the
 * loader through self_, so OnCreate must run before any remote request.
 */
#include "app/content/BundlesLoader2.h"

#include <cmath>
#include <stdexcept>

#include "core/config/Configs.h"
#include "app/content/BundleName.h"
#include "app/content/BundlesHolder2.h"
#include "app/content/CacheCleanUtility.h"
#include "app/content/HiEndDeviceDetector.h"
#include "app/content/SettleGuard.h"
#include "app/content/NetUtils.h"
#include "core/logging/Log.h"
#include "core/utils/CompositeFormat.h"
#include "core/utils/LangUtils.h"
#include "core/xml/XmlError.h"
#include "events/EventManager.h"
#include "events/records/StateEvents.h"
#include "platform/Files.h"
#include "platform/Time.h"

namespace Quenzal::Utils {

namespace {

using Events::EventManager;

// Wraps the message in an exception_ptr, the form in which the promises here take a rejection.
std::exception_ptr Failure(const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
}

// Logs the message as a download error and makes it the rejection.
std::exception_ptr LoggedFailure(const std::string& message) {
    Log::TraceError(LogTag::Download, message);
    return Failure(message);
}

// The loader behind a promise step; a step that runs after the loader is
// gone fails instead of touching it.
BundlesLoader2& Alive(const Engine::Ref<BundlesLoader2>& self) {
    if (BundlesLoader2* loader = self.Get()) return *loader;
    throw std::runtime_error("The content loader is gone");
}

bool IsHttpsAddress(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() < kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

}  // namespace

// Room for ten names spares the scratch lists their first reallocations; it is no limit, as longer
// tags simply make them grow.
BundlesLoader2::BundlesLoader2() {
    downloadTagBundles_.reserve(10);
    isTagDownloadedBundles_.reserve(10);
    findTagSizeBundles_.reserve(10);
}

void BundlesLoader2::OnCreate() {
    SingleBehaviour::OnCreate();
    // Every promise step captures a copy of self_, so it has to be set before a request can build
    // its chain.
    self_ = this;
    // The result is ignored on purpose of order only: this early call loads a stored catalogue and
    // drops one of another client version before the first query.
    CheckBundlesInfo();
}

void BundlesLoader2::UseRemoteContent(RemoteContent remote) { remote_ = std::move(remote); }

BundlesType BundlesLoader2::GetBundlesType() {
    // Detection runs on the first request and its answer is kept. A type set through
    // SetBundlesType before that suppresses detection; setting None makes the next call detect
    // again.
    if (bundlesType_ == BundlesType::None) bundlesType_ = DetectBundlesType();
    return bundlesType_;
}

void BundlesLoader2::SetBundlesType(BundlesType type) {
    bundlesType_ = type;
    Log::TraceFormat(LogTag::Download, "Bundles type now: {0}", type);
}

BundlesType BundlesLoader2::DetectBundlesType() const {
    return HiEndDeviceDetector::CheckHiEndDevice() ? BundlesType::HD : BundlesType::LD;
}

// --- The catalogue ---------------------------------------------------------

bool BundlesLoader2::CheckBundlesInfo() {
    // Makes sure a catalogue of this client version is in memory. True guarantees that
    // bundlesInfo_ is set and its version matches, which the routines rely on when they
    // dereference it. The file is parsed only while nothing is in memory.
    if (!bundlesInfo_) {
        try {
            bundlesInfo_ = BundlesInfoHolder::TryCreateFromSave();
        } catch (const XmlUtils::XmlError& e) {
            Log::TraceErrorFormat(LogTag::Download, "Unreadable bundles xml: {0}", e.what());
            // The unreadable file stays on disk and bundlesInfo_ stays null, so the next check
            // tries to parse it again.
            return false;
        }
        if (!bundlesInfo_) return false;
    }
    // A catalogue of another client version is useless here: both the file and the copy in memory
    // go. If the deletion fails, the error can be ignored, because a later load of the same file
    // meets this version test again.
    if (bundlesInfo_->Version != Configs::ClientVerString()) {
        try {
            Engine::Files::Delete(NetUtils::BundlesFilename);
        } catch (const Engine::FileError&) {
        }
        bundlesInfo_.reset();
        return false;
    }
    return true;
}

bool BundlesLoader2::CheckBundlesInfoLastUpdateTime() const {
    // Compares the catalogue's age with the expiration time. Before any fetch in this run the time
    // stamp is -3600, so 10 seconds after start-up the age comes out as 3610 seconds.
    return Engine::Time::RealtimeSinceStartup() - bundlesInfoLastUpdateTime_ < NetUtils::WWWBundlesXmlExpirationTime;
}

// The pointer leads into the catalogue's vector and dies when CheckBundlesInfo drops the
// catalogue, so copy the entry before keeping it across frames. If a name occurs twice, the first
// entry wins.
const AssetBundleInfo* BundlesLoader2::FindBundleInfo(const std::string& name) const {
    if (!bundlesInfo_ || bundlesInfo_->Version != Configs::ClientVerString()) return nullptr;
    for (const auto& entry : bundlesInfo_->AssetBundles)
        if (entry.Name == name) return &entry;
    return nullptr;
}

std::uint64_t BundlesLoader2::FindBundleSize(const std::string& name) const {
    const AssetBundleInfo* entry = FindBundleInfo(name);
    // Zero stands both for an unknown name and for an entry listed with size 0; RequestBundleSize
    // turns either into a failure.
    return entry ? entry->Size : 0;
}

const std::vector<std::string>& BundlesLoader2::TagBundles(NetBundleTags tag, std::vector<std::string>& list) const {
    // The list is cleared first, so without a catalogue of this version the caller gets an empty
    // list and not the names of an earlier query.
    list.clear();
    if (bundlesInfo_ && bundlesInfo_->Version == Configs::ClientVerString())
        for (const auto& entry : bundlesInfo_->AssetBundles)
            if (entry.Tag == tag) list.push_back(entry.Name);
    return list;
}

std::uint64_t BundlesLoader2::FindTagSize(NetBundleTags tag) {
    std::uint64_t size = 0;
    // Uses its own scratch list, so summing sizes can't disturb a list that another kind of query
    // is filling or reading.
    for (const auto& name : TagBundles(tag, findTagSizeBundles_)) size += FindBundleSize(name);
    return size;
}

Engine::Promise<void> BundlesLoader2::WaitCachingReady() {
    // Callers that arrive while a wait is running share its promise; once that has settled, a new
    // call starts a new wait.
    if (waitCachingReadyPromise_ && waitCachingReadyPromise_->IsPending()) return *waitCachingReadyPromise_;
    // Without remote content there is no cache to wait for.
    if (!remote_) return Engine::Promise<void>::Resolved();
    Engine::Promise<void> promise;
    // Stored before the routine starts, so that a call made from then on finds the pending promise
    // and doesn't start a second routine.
    waitCachingReadyPromise_ = promise;
    StartRoutine(WaitCachingReadyRoutine(promise));
    return promise;
}

Engine::Routine BundlesLoader2::WaitCachingReadyRoutine(Engine::Promise<void> promise) {
    SettleGuard guard(promise, "Bundle cache wait stopped");
    co_await Engine::NextFrame{};
    // A shared pointer of its own keeps the polled cache alive even if UseRemoteContent replaces
    // the remote content between frames.
    auto cache = remote_->cache;
    while (!cache->Ready()) co_await Engine::NextFrame{};
    promise.Resolve();
}

Engine::Promise<void> BundlesLoader2::WaitBundlesInfo() {
    if (waitBundlesInfoPromise_ && waitBundlesInfoPromise_->IsPending()) return *waitBundlesInfoPromise_;
    // Without remote content there is nothing to fetch: the stored catalogue,
    // if any, is all there is.
    if (!remote_ || (CheckBundlesInfo() && CheckBundlesInfoLastUpdateTime())) return Engine::Promise<void>::Resolved();
    // Reached when the catalogue is missing, of another version or too old. As with the cache
    // wait, the promise is stored before the routine starts, so one fetch serves all callers that
    // arrive meanwhile.
    Engine::Promise<void> promise;
    waitBundlesInfoPromise_ = promise;
    StartRoutine(WaitBundlesInfoRoutine(promise));
    return promise;
}

Engine::Routine BundlesLoader2::WaitBundlesInfoRoutine(Engine::Promise<void> promise) {
    // The address depends on the bundles type, so the type is settled here at the latest. Both the
    // request and the error messages below use this address.
    const std::string url = NetUtils::GetBundlesLink(GetBundlesType());
    SettleGuard guard(promise, Format("Incorrect bundles xml: {0}", url));
    auto request = remote_->client->Get(url);
    while (!request->IsDone()) co_await Engine::NextFrame{};

    // A catalogue decides which bundle bytes are trusted, so it must come over HTTPS.
    const bool secure = IsHttpsAddress(request->Url());
    // The test looks at the address the request reports, not at the one asked for. A refused
    // answer is never written to disk; it is handled below like a failed download.
    if (request->Succeeded() && !secure)
        Log::TraceErrorFormat(LogTag::Download, "Bundles xml refused, not fetched over HTTPS: '{0}'", request->Url());
    if (request->Succeeded() && secure) {
        try {
            Engine::Files::WriteAllText(NetUtils::BundlesFilename, request->Body());
        } catch (const Engine::FileError& e) {
            co_return promise.Reject(LoggedFailure(Format("Save bundles xml error: {0}", e.what())));
        }
        // Stamped only after the text has been written. A failed fetch leaves the old time in
        // place, so it doesn't make a stored catalogue count as fresh.
        bundlesInfoLastUpdateTime_ = Engine::Time::RealtimeSinceStartup();
    } else if (!CheckBundlesInfo()) {
        // A failed fetch is an error only if no usable catalogue is stored; otherwise the routine
        // goes on with that one. Status -1 marks an answer that arrived but was refused for its
        // address.
        const int status = request->Succeeded() ? -1 : request->StatusCode();
        co_return promise.Reject(LoggedFailure(Format("Downloading bundles xml error: {0} from '{1}'", status, url)));
    }

    // Both paths meet here: the promise can resolve only with a catalogue of this client version
    // in memory.
    if (!CheckBundlesInfo()) co_return promise.Reject(LoggedFailure(Format("Incorrect bundles xml: {0}", url)));
    // Cleaning is awaited before the promise resolves, so downloads waiting for the catalogue
    // don't start while old bundles are still being removed.
    if (auto* cleaner = cleaner_.Get()) co_await cleaner->TryCleanCache(bundlesInfo_->AssetBundles, *remote_->cache);
    promise.Resolve();
}

// --- Sizes and the disk ----------------------------------------------------

std::uint64_t BundlesLoader2::AvailableSpace() const {
    // A function supplied with the remote content takes precedence; an empty one, or no remote
    // content, falls back to the real disk query.
    return remote_ && remote_->availableSpace ? remote_->availableSpace() : DiskUtils::CheckAvailableSpace();
}

Engine::Promise<std::uint64_t> BundlesLoader2::RequestBundleSize(const std::string& name) {
    // The steps are functions, so the catalogue wait is not started while this list is being
    // built. The size is looked up only after both waits, since before them there may be no
    // catalogue.
    return Engine::Promise<void>::Sequence({[self = self_] { return Alive(self).WaitCachingReady(); },
                                           [self = self_] { return Alive(self).WaitBundlesInfo(); }})
        .Then([self = self_, name] {
            const std::uint64_t size = Alive(self).FindBundleSize(name);
            // Rethrowing inside the step makes the logged error the rejection of the returned
            // promise. A size of 0 can't be used for a disk check, so it counts as a failure.
            if (size == 0) std::rethrow_exception(LoggedFailure(Format("Bundle size not found or incorrect: {0}", name)));
            return size;
        });
}

Engine::Promise<std::uint64_t> BundlesLoader2::RequestTagSize(NetBundleTags tag) {
    return Engine::Promise<void>::Sequence({[self = self_] { return Alive(self).WaitCachingReady(); },
                                           [self = self_] { return Alive(self).WaitBundlesInfo(); }})
        .Then([self = self_, tag] {
            // The sum is 0 if the tag has no bundles in the catalogue, and such a request fails
            // like one for an unknown bundle.
            const std::uint64_t size = Alive(self).FindTagSize(tag);
            if (size == 0) std::rethrow_exception(LoggedFailure(Format("Tag size not found or incorrect: {0}", tag)));
            return size;
        });
}

Engine::Promise<CheckDiskSpaceResult> BundlesLoader2::CheckDiskSpaceForBundle(const std::string& name) {
    // Free space is read after the size is known, so the waits before it don't make the figure
    // stale.
    return RequestBundleSize(name).Then(
        [self = self_](std::uint64_t size) { return CheckDiskSpaceResult{size, Alive(self).AvailableSpace()}; });
}

Engine::Promise<CheckDiskSpaceResult> BundlesLoader2::CheckDiskSpaceForTag(NetBundleTags tag) {
    return RequestTagSize(tag).Then(
        [self = self_](std::uint64_t size) { return CheckDiskSpaceResult{size, Alive(self).AvailableSpace()}; });
}

// --- Tags ------------------------------------------------------------------

Engine::Promise<void> BundlesLoader2::DownloadTags(const std::vector<NetBundleTags>& tags,
                                                   const DownloadingTagOpts& opts) {
    // Checks the space for all the tags together before the first download starts, so a set that
    // can't fit fails early and not halfway through. Each DownloadTag then checks its own tag
    // again.
    return Engine::Promise<void>::Sequence({[self = self_] { return Alive(self).WaitCachingReady(); },
                                           [self = self_] { return Alive(self).WaitBundlesInfo(); }})
        .Then([self = self_, tags, opts] {
            BundlesLoader2& loader = Alive(self);
            CheckDiskSpaceResult result{0, loader.AvailableSpace()};
            // Tags already on the device need no space: with a downloaded tag of 30 MB and a
            // missing one of 20 MB, NeededBytes becomes 20 MB. A tag still downloading counts with
            // its full size.
            for (NetBundleTags tag : tags)
                if (!loader.IsTagDownloaded(tag)) result.NeededBytes += loader.FindTagSize(tag);
            if (!result.IsEnough()) throw CheckDiskSpaceException(result);
            std::vector<std::function<Engine::Promise<void>()>> steps;
            for (NetBundleTags tag : tags)
                steps.push_back([self, tag, opts] { return Alive(self).DownloadTag(tag, opts); });
            // The returned promise follows this inner sequence, so it settles with the tags and
            // not with the space check.
            return Engine::Promise<void>::Sequence(std::move(steps));
        });
}

Engine::Promise<void> BundlesLoader2::DownloadTag(NetBundleTags tag, const DownloadingTagOpts& opts) {
    if (auto it = downloadingTags_.find(tag); it != downloadingTags_.end()) {
        // The download counts as background only while every caller asked for that: true && false
        // gives false, and a later background caller can't turn it back.
        it->second.Opts.BackgroundOpt = it->second.Opts.BackgroundOpt && opts.BackgroundOpt;
        return it->second.Promise;
    }
    if (!remote_) {
        // Without remote content the tag counts as downloaded, so foreground listeners get full
        // progress and a finish with an empty error text at once, and no entry is made in the map.
        if (!opts.BackgroundOpt) {
            EventManager::Fire(Events::Loading_TagProgressChange{tag, 1});
            EventManager::Fire(Events::Loading_TagFinish{tag, ""});
        }
        return Engine::Promise<void>::Resolved();
    }

    Engine::Promise<void> promise;
    // The entry must exist before the chain starts: a second call then joins this promise, and the
    // settling step finds something to erase.
    downloadingTags_.emplace(tag, DownloadingTagInfo{promise, opts});
    CheckDiskSpaceForTag(tag)
        .Then([self = self_, tag, opts](const CheckDiskSpaceResult& result) {
            if (!result.IsEnough()) throw CheckDiskSpaceException(result);
            BundlesLoader2& loader = Alive(self);
            std::vector<std::function<Engine::Promise<void>()>> steps;
            // Names are copied into the steps because downloadTagBundles_ is refilled by the next
            // tag download, possibly before these steps run.
            for (const auto& name : loader.TagBundles(tag, loader.downloadTagBundles_))
                steps.push_back([self, name, opts] {
                    return Alive(self)
                        .DownloadBundle(name, DownloadingBundleOpts::FromTagOpts(opts))
                        .Then([](const std::shared_ptr<IBundleWrapper2>&) {});
                });
            return Engine::Promise<void>::Sequence(std::move(steps));
        })
        .OnSettled([self = self_, tag, promise](const auto&, const std::exception_ptr& error) mutable {
            // The entry goes before the event and the promise, so whoever reacts to either sees
            // the tag as no longer downloading and can request it again. The event is fired even
            // if the loader is gone.
            if (BundlesLoader2* loader = self.Get()) loader->downloadingTags_.erase(tag);
            EventManager::Fire(Events::Loading_TagFinish{tag, error ? Engine::ErrorMessage(error) : ""});
            if (error)
                promise.Reject(error);
            else
                promise.Resolve();
        });
    return promise;
}

bool BundlesLoader2::IsTagDownloaded(NetBundleTags tag) {
    // A running download makes the answer false even if all its bundles are already cached. After
    // that, one bundle missing from the cache is enough for false, and a tag without bundles gives
    // true.
    if (IsTagCurrentDownloading(tag)) return false;
    if (!remote_) return true;
    for (const auto& name : TagBundles(tag, isTagDownloadedBundles_))
        if (!IsBundleDownloaded(name)) return false;
    return true;
}

bool BundlesLoader2::IsTagCurrentDownloading(NetBundleTags tag) const { return downloadingTags_.contains(tag); }

float BundlesLoader2::GetTagDownloadingProgress(NetBundleTags tag) const {
    auto it = downloadingTags_.find(tag);
    return it == downloadingTags_.end() ? 0 : it->second.Progress;
}

// With onlyForeground set, entries whose BackgroundOpt is still true are left out; one foreground
// caller joining a download is enough to have it counted.
int BundlesLoader2::GetDownloadingTagCount(bool onlyForeground) const {
    int count = 0;
    for (const auto& [tag, info] : downloadingTags_)
        if (!onlyForeground || !info.Opts.BackgroundOpt) ++count;
    return count;
}

// --- Bundles ---------------------------------------------------------------

Engine::Promise<std::shared_ptr<IBundleWrapper2>> BundlesLoader2::DownloadBundle(const std::string& name,
                                                                                const DownloadingBundleOpts& opts) {
    using Result = Engine::Promise<std::shared_ptr<IBundleWrapper2>>;
    // Joining comes first, so that two requests for one name never run two downloads. The merged
    // option follows the same rule as for tags.
    if (auto it = downloadingBundles_.find(name); it != downloadingBundles_.end()) {
        it->second.Opts.BackgroundOpt = it->second.Opts.BackgroundOpt && opts.BackgroundOpt;
        return it->second.Promise;
    }
    IBundlesHolder2* holder = BundlesHolder2::Instance();
    if (!holder) return Result::Rejected(LoggedFailure("No bundle holder"));
    if (!remote_) {
        // A bundle already held is preferred; the fall-back option matters only when the holder
        // has none. No address is built on this path, so the plain-name test below isn't needed
        // for it.
        std::shared_ptr<IBundleWrapper2> handle = holder->Find(name);
        if (!handle) handle = holder->GetFallback(name, opts.FallbackOpt);
        if (!opts.BackgroundOpt) {
            EventManager::Fire(Events::Loading_BundleProgressChange{name, 1});
            EventManager::Fire(Events::Loading_BundleFinish{name, ""});
        }
        return Result::Resolved(std::move(handle));
    }
    // The name goes into a download address and a cache folder.
    if (!IsPlainBundleName(name))
        return Result::Rejected(LoggedFailure(Format("Bundle name is not a plain name: '{0}'", name)));
    // A bundle in use is loaded once; its holder hands out its handle.
    if (auto handle = holder->Find(name)) return Result::Resolved(std::move(handle));
    // Only plain names that are neither downloading nor held get here, so the new map entry can't
    // collide with an existing one.
    return StartBundleDownload(name, opts);
}

Engine::Promise<std::shared_ptr<IBundleWrapper2>> BundlesLoader2::StartBundleDownload(
    const std::string& name, const DownloadingBundleOpts& opts) {
    Engine::Promise<std::shared_ptr<IBundleWrapper2>> promise;
    // Registered before the disk check, so requests made during the cache and catalogue waits
    // already join this download.
    downloadingBundles_.emplace(name, DownloadingBundleInfo{promise, opts});
    CheckDiskSpaceForBundle(name)
        .Then([self = self_, name](const CheckDiskSpaceResult& result) {
            if (!result.IsEnough()) throw CheckDiskSpaceException(result);
            return Alive(self).WaitBundleDownloading(name);
        })
        .OnSettled([self = self_, name, promise](const auto& bundle, const std::exception_ptr& error) mutable {
            // Erased before the event and the promise, so a listener that asks again doesn't join
            // a finished download.
            if (BundlesLoader2* loader = self.Get()) loader->downloadingBundles_.erase(name);
            EventManager::Fire(Events::Loading_BundleFinish{name, error ? Engine::ErrorMessage(error) : ""});
            if (error) return promise.Reject(error);
            // The holder is fetched again because frames have passed since DownloadBundle looked
            // it up, and it may be gone by now.
            IBundlesHolder2* holder = BundlesHolder2::Instance();
            if (!holder) return promise.Reject(LoggedFailure("No bundle holder"));
            // The caller gets the holder's handle and not the bundle itself, since it is the
            // handle that keeps a held bundle loaded.
            promise.Resolve(holder->Hold(name, *bundle));
        });
    return promise;
}

Engine::Promise<std::shared_ptr<AssetBundle>> BundlesLoader2::WaitBundleDownloading(const std::string& name) {
    Engine::Promise<std::shared_ptr<AssetBundle>> promise;
    const std::string address = NetUtils::GetCdnURLByBundleName(GetBundlesType(), name);
    const AssetBundleInfo* entry = FindBundleInfo(name);
    // The entry is looked up again and its hash must be valid, because the cache request below is
    // made with that hash and size.
    if (!entry || !entry->Hash.IsValid()) {
        promise.Reject(LoggedFailure(Format("Bundle info not found or incorrect: {0}", name)));
        return promise;
    }
    // The entry is passed by value: the routine runs over many frames, and the catalogue it points
    // into may be replaced meanwhile.
    StartRoutine(WaitCdnBundleDownloadRoutine(name, address, *entry, promise));
    return promise;
}

Engine::Routine BundlesLoader2::WaitCdnBundleDownloadRoutine(std::string name, std::string address,
                                                             AssetBundleInfo entry,
                                                             Engine::Promise<std::shared_ptr<AssetBundle>> promise) {
    SettleGuard guard(promise, Format("Bundle ({0}) downloading error: {1}", name, "Download stopped"));
    Log::TraceFormat(LogTag::Download, "Bundle downloading: {0} from '{1}'", name, address);
    auto request = remote_->cache->Request(address, entry.Hash, entry.Size);
    // Starting at -1 makes a first reading of 0 count as progress, so the stall clock starts with
    // the first pass of the loop.
    float lastProgress = -1;
    double lastProgressTime = Engine::Time::TimeSinceStart();
    while (!request->IsDone()) {
        const float progress = request->Progress();
        const double now = Engine::Time::TimeSinceStart();
        // Only a standstill times out, not a slow download. Changes below one millionth aren't
        // recorded, but they add up against the last recorded value until they pass the limit and
        // restart the clock.
        if (std::fabs(progress - lastProgress) < 1e-6f) {
            if (now - lastProgressTime > NetUtils::WWWBundleTimeout) {
                Log::TraceErrorFormat(LogTag::Download, "Bundle downloading custom timeout: {0}", name);
                request->Abort();
                // Leaving the loop after the abort leads to the same result check as a normal end,
                // so the promise is settled in one place.
                break;
            }
        } else {
            lastProgress = progress;
            lastProgressTime = now;
        }
        co_await Engine::NextFrame{};
    }
    // Success needs both an empty error text and a bundle. An empty error without a bundle is
    // reported as "Unknown error".
    if (request->Error().empty() && request->Bundle()) co_return promise.Resolve(request->Bundle());
    const std::string error = request->Error().empty() ? "Unknown error" : request->Error();
    promise.Reject(LoggedFailure(Format("Bundle ({0}) downloading error: {1}", name, error)));
}

bool BundlesLoader2::IsBundleDownloaded(const std::string& name) {
    // Without remote content every name counts as downloaded, even one that no catalogue lists.
    if (!remote_) return true;
    const AssetBundleInfo* entry = FindBundleInfo(name);
    // Without a catalogue entry there is no hash to ask the cache for, so an unlisted bundle
    // counts as not downloaded.
    return entry && remote_->cache->IsCached(name, entry->Hash);
}

bool BundlesLoader2::IsBundleCurrentDownloading(const std::string& name) const {
    return downloadingBundles_.contains(name);
}

float BundlesLoader2::GetBundleDownloadingProgress(const std::string& name) const {
    auto it = downloadingBundles_.find(name);
    return it == downloadingBundles_.end() ? 0 : it->second.Progress;
}

// Counts bundles the way GetDownloadingTagCount counts tags; bundles fetched for a tag have
// entries of their own here.
int BundlesLoader2::GetDownloadingBundleCount(bool onlyForeground) const {
    int count = 0;
    for (const auto& [name, info] : downloadingBundles_)
        if (!onlyForeground || !info.Opts.BackgroundOpt) ++count;
    return count;
}

}  // namespace Quenzal::Utils
