#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presentation/windows/IWindowBundles.h"
#include "presentation/windows/ResourcesWindowContentLoader.h"

namespace Quenzal::Common::UI {

// The loader of builds with content bundles on. Application-resource
// templates come from a cache filled once at start-up (when the scene
// provides a WindowLoadContainer) or, failing that, straight from the
// resources; bundle content ("windows_startup", "windows") comes through the
// content bundle loader, one bundle load at a time. Every asynchronous load
// ends in exactly one callback, with null where it failed, and releases its
// turn, so the window manager never waits for ever.
class BundlesWindowContentLoader final : public WindowContentLoader {
public:
    using BundlesSource = std::function<IWindowBundles*()>;

    // `bundles` gives the content bundles (by default the bound ones).
    explicit BundlesWindowContentLoader(BundlesSource bundles = DefaultBundles);

    bool IsCacheRequired() const override { return !state_->cacheFilled; }
    void TryFillResourcesCache(const std::vector<std::string>& paths) override;
    Template Load(WindowContentType type, const std::string& name) override;
    Engine::Routine LoadAsync(WindowContentType type, std::string cityName, std::string assetName,
                              LoadCallback callback) override;
    void OnLoadFailed(const std::string& name) override;
    bool CanLoad(WindowContentType type) const override;

    static IWindowBundles* DefaultBundles();
    // The bundle holding content of that type, or none.
    static std::optional<std::string> BundleName(WindowContentType type);

private:
    // Shared with the routines and download completions, which may outlive the loader.
    struct State {
        bool cacheFilled = false;
        std::vector<std::string> resourcePathes;  // the paths to cache
        std::map<std::string, Template> cacheObjs;
        bool inProgress = false;  // a bundle load runs
    };

    // Ends a bundle load: the turn is released and the caller told.
    static void Finish(const std::weak_ptr<State>& state, const LoadCallback& callback, Template result);

    BundlesSource bundles_;
    ResourcesWindowContentLoader _resourcesLoader;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Quenzal::Common::UI
