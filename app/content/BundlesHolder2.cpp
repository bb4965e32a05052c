/*
 * Keeps loaded bundles by name and hands out wrappers through which callers load assets. Hold and
 * Find share one live wrapper per bundle, while GetFallback makes a separate wrapper that reads
 * application resources and adds nothing to the held bundles. Asynchronous loads run as routines
 * on the holder and answer through a promise. While the holder is active, another routine
 * regularly unloads and removes the bundles that are not busy.
 */
#include "app/content/BundlesHolder2.h"

#include <stdexcept>

#include "app/content/SettleGuard.h"
#include "core/utils/CompositeFormat.h"
#include "platform/Resources.h"

namespace Quenzal::Utils {

namespace {

// Starts the load routine on the holder; without a holder the load fails.
Engine::Promise<LoadedAsset> StartOn(const Engine::Ref<BundlesHolder2>& owner, const std::string& failure,
                                     const std::function<Engine::Routine(Engine::Promise<LoadedAsset>)>& routine) {
    Engine::Promise<LoadedAsset> promise;
    // A wrapper can outlive the holder. Its reference is then empty, and the caller gets a
    // rejected promise instead of one that is left waiting.
    if (BundlesHolder2* host = owner.Get())
        host->StartRoutine(routine(promise));
    else
        promise.Reject(std::make_exception_ptr(std::runtime_error(failure)));
    return promise;
}

}  // namespace

// The handle of a held bundle.
class BundlesHolder2::BundleWrapper2 : public IBundleWrapper2 {
public:
    BundleWrapper2(BundlesHolder2& owner, std::shared_ptr<AssetBundle> bundle, std::string name)
        : owner_(&owner), bundle_(std::move(bundle)), name_(std::move(name)) {}
    const std::string& BundleName() const override { return name_; }

protected:
    LoadedAsset Load(const std::string& name, bool isTemplate) override {
        if (isTemplate) return {};  // bundles carry no object templates
        // The first slot is the plain asset, the second the object template, which stays null
        // here.
        return {bundle_->LoadAsset(name), nullptr};
    }

    Engine::Promise<LoadedAsset> LoadAsync(const std::string& name, bool isTemplate, AssetCheck isWanted) override {
        // The text is made up front because it serves two failures: a holder that is gone and an
        // asset that is not found.
        const std::string failure = Format("Asset({0}) not found in asset bundle({1})", name, name_);
        // The routine gets its own hold on the bundle and copies of the arguments, because it
        // resumes after this call has returned, when the wrapper may be gone.
        return StartOn(owner_, failure, [=, bundle = bundle_](Engine::Promise<LoadedAsset> promise) {
            return LoadAssetAsyncRoutine(bundle, name, isTemplate, isWanted, promise, failure);
        });
    }

private:
    // The bundle's load takes a frame, as an engine's asynchronous load would.
    static Engine::Routine LoadAssetAsyncRoutine(std::shared_ptr<AssetBundle> bundle, std::string name,
                                                 bool isTemplate, AssetCheck isWanted,
                                                 Engine::Promise<LoadedAsset> promise, std::string failure) {
        SettleGuard guard(promise, failure);  // rejects a missing asset
        co_await Engine::NextFrame{};
        // The lookup happens after the wait, so a bundle unloaded in the meantime gives no asset.
        LoadedAsset loaded = isTemplate ? LoadedAsset{} : LoadedAsset{bundle->LoadAsset(name), nullptr};
        // A result that is not wanted is left unresolved here, and the guard then rejects the
        // promise with the failure text.
        if (isWanted(loaded)) promise.Resolve(std::move(loaded));
    }

    Engine::Ref<BundlesHolder2> owner_;
    std::shared_ptr<AssetBundle> bundle_;
    std::string name_;
};

// A handle that loads from application resources instead of a bundle.
class BundlesHolder2::FallbackWrapper2 : public IBundleWrapper2 {
public:
    FallbackWrapper2(BundlesHolder2& owner, BundleFallback fallback, std::string name)
        : owner_(&owner), fallback_(std::move(fallback)), name_(std::move(name)) {}
    const std::string& BundleName() const override { return name_; }

protected:
    LoadedAsset Load(const std::string& name, bool isTemplate) override {
        const std::string path = PathOf(name);
        // Unlike a held bundle, application resources can supply object templates, so each kind
        // has its own loader and fills its own slot.
        if (isTemplate) return {nullptr, Engine::Resources::LoadTemplate(path)};
        return {Engine::Resources::Load(path), nullptr};
    }

    Engine::Promise<LoadedAsset> LoadAsync(const std::string& name, bool isTemplate, AssetCheck isWanted) override {
        const std::string path = PathOf(name);
        // Names the mapped path as well as the asset and the bundle, since the path can differ
        // from the asset name.
        const std::string failure =
            Format("Asset({0}) not found in fallback path({1}) for asset bundle({2})", name, path, name_);
        return StartOn(owner_, failure, [=](Engine::Promise<LoadedAsset> promise) {
            return LoadAssetAsyncRoutine(path, isTemplate, isWanted, promise, failure);
        });
    }

private:
    // The mapping gets the asset name first and the bundle name second. Without a mapping the
    // asset name itself is the path.
    std::string PathOf(const std::string& name) const { return fallback_ ? fallback_(name, name_) : name; }

    static Engine::Routine LoadAssetAsyncRoutine(std::string path, bool isTemplate, AssetCheck isWanted,
                                                 Engine::Promise<LoadedAsset> promise, std::string failure) {
        SettleGuard guard(promise, failure);  // rejects a missing asset
        auto request = isTemplate ? Engine::Resources::LoadTemplateAsync(path) : Engine::Resources::LoadAsync(path);
        co_await request;
        LoadedAsset loaded;
        // Without a request both slots stay null, and the check below decides on that empty
        // result.
        if (request) loaded = {request->Result(), request->TemplateResult()};
        if (isWanted(loaded)) promise.Resolve(std::move(loaded));
    }

    Engine::Ref<BundlesHolder2> owner_;
    BundleFallback fallback_;
    std::string name_;
};

std::shared_ptr<IBundleWrapper2> BundlesHolder2::Hold(const std::string& bundleName,
                                                      std::shared_ptr<AssetBundle> bundle) {
    auto it = bundleHolders_.find(bundleName);
    // A name that is already held keeps its first bundle, and the one passed in is not put in its
    // place. A new entry starts without a wrapper; WrapperOf makes it.
    if (it == bundleHolders_.end()) it = bundleHolders_.emplace(bundleName, BundleHolder2{std::move(bundle), bundleName, {}}).first;
    return WrapperOf(it->second);
}

bool BundlesHolder2::Contains(const std::string& bundleName) const { return bundleHolders_.contains(bundleName); }

std::shared_ptr<IBundleWrapper2> BundlesHolder2::Find(const std::string& bundleName) {
    auto it = bundleHolders_.find(bundleName);
    return it == bundleHolders_.end() ? nullptr : WrapperOf(it->second);
}

// The name is not looked up among the held bundles: it only labels the wrapper and goes to the
// mapping. Each call makes a new wrapper.
std::shared_ptr<IBundleWrapper2> BundlesHolder2::GetFallback(const std::string& bundleName, BundleFallback fallback) {
    return std::make_shared<FallbackWrapper2>(*this, std::move(fallback), bundleName);
}

// The entry refers to its wrapper weakly, so the callers alone keep the wrapper alive. Once the
// last of them lets go, the next call makes a new wrapper over the same bundle.
std::shared_ptr<IBundleWrapper2> BundlesHolder2::WrapperOf(BundleHolder2& holder) {
    if (auto wrapper = holder.Wrapper.lock()) return wrapper;
    auto wrapper = std::make_shared<BundleWrapper2>(*this, holder.Bundle, holder.BundleName);
    holder.Wrapper = wrapper;
    return wrapper;
}

void BundlesHolder2::BundlesGC() {
    // Names are collected first and removed in a second pass, because erasing an entry inside this
    // loop would invalidate the iterator it stands on.
    for (const auto& [name, holder] : bundleHolders_)
        if (!holder.IsBusy()) bundleHoldersGCHolders_.push_back(name);
    // Taking names from the back until none is left also leaves the member list empty for the next
    // run.
    while (!bundleHoldersGCHolders_.empty()) {
        auto it = bundleHolders_.find(bundleHoldersGCHolders_.back());
        bundleHoldersGCHolders_.pop_back();
        // Assets already taken from the bundle live on with their users.
        it->second.Bundle->Unload();
        // Erasing alone would not do: while a routine still shares the bundle it would stay
        // loaded, which is why Unload is called first.
        bundleHolders_.erase(it);
    }
}

void BundlesHolder2::OnActivated() {
    SingleBehaviour::OnActivated();
    // The handle is kept so that deactivation can stop this loop, which has no end of its own.
    bundlesGCRoutine_ = StartRoutine(AutoBundlesGCRoutine());
}

void BundlesHolder2::OnDeactivated() {
    // Stopping the loop here keeps a later activation from running a second one beside it.
    StopRoutine(bundlesGCRoutine_);
    bundlesGCRoutine_ = {};
    SingleBehaviour::OnDeactivated();
}

Engine::Routine BundlesHolder2::AutoBundlesGCRoutine() {
    while (true) {
        // Waiting first puts the first clean-up a second after activation and spaces the later
        // ones, so the endless loop gives control back on each turn.
        co_await Engine::WaitForSeconds{1};
        BundlesGC();
    }
}

}  // namespace Quenzal::Utils
