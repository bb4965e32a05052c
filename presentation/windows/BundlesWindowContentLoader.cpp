/*
 * Serves window templates from two sources: application resources through a cache, and content
 * bundles in two steps, the bundle first and then the window in it. Bundle loads take turns
 * through inProgress in the shared State, and Finish ends a turn. The completions hold State
 * weakly, so once the loader is gone they touch neither flag nor cache, while the caller still
 * gets its callback. A bundle must already be downloaded, as CanLoad reports, or the load ends
 * with null.
 */
#include "presentation/windows/BundlesWindowContentLoader.h"

#include <algorithm>

#include "core/logging/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "presentation/windows/WindowLoadContainer.h"
#include "state/links/Outlet.h"

namespace Quenzal::Common::UI {

namespace {

using Utils::Log;
using Utils::LogTag;

std::string ActiveSceneName() {
    const auto* scene = Engine::SceneManager::ActiveScene();
    return scene ? scene->Name() : std::string();
}

// A cached template may have been destroyed since it was stored, so a non-null pointer is not
// enough.
bool IsLive(const WindowContentLoader::Template& object) { return object && !object->IsDestroyed(); }

}  // namespace

BundlesWindowContentLoader::BundlesWindowContentLoader(BundlesSource bundles) : bundles_(std::move(bundles)) {}

IWindowBundles* BundlesWindowContentLoader::DefaultBundles() { return Velmoran::State::Outlet<IWindowBundles>::Get(); }

std::optional<std::string> BundlesWindowContentLoader::BundleName(WindowContentType type) {
    switch (type) {
        case WindowContentType::Common_Startup: return "windows_startup";
        case WindowContentType::Common: return "windows";
        default: return std::nullopt;
    }
}

void BundlesWindowContentLoader::TryFillResourcesCache(const std::vector<std::string>& paths) {
    auto* container = WindowLoadContainer::Instance();
    // The container runs the load routines; without one, Load fills the cache on demand.
    if (!IsCacheRequired() || !container) return;
    state_->resourcePathes = paths;
    for (const std::string& path : paths) {
        auto store = [weak = std::weak_ptr<State>(state_), path](Template loaded) {
            const auto state = weak.lock();
            if (!state) return;
            // Filled means that each path has an entry, even a null one from a failed load, which
            // Load later retries from the resources. With paths A and B the flag stays false after
            // A arrives and turns true after B.
            state->cacheObjs[path] = std::move(loaded);
            state->cacheFilled = std::ranges::all_of(
                state->resourcePathes, [&](const std::string& each) { return state->cacheObjs.contains(each); });
        };
        container->StartRoutine(_resourcesLoader.LoadAsync(WindowContentType::Resources, "", path, std::move(store)));
    }
}

WindowContentLoader::Template BundlesWindowContentLoader::Load(WindowContentType type, const std::string& name) {
    if (type != WindowContentType::Resources) {
        Log::TraceErrorFormat(LogTag::Window, "Load('{0}') is unsupported.", name);
        return nullptr;
    }
    if (const auto cached = state_->cacheObjs.find(name); cached != state_->cacheObjs.end() && IsLive(cached->second))
        return cached->second;
    Template loaded = _resourcesLoader.Load(type, name);
    if (loaded) state_->cacheObjs[name] = loaded;
    return loaded;
}

Engine::Routine BundlesWindowContentLoader::LoadAsync(WindowContentType type, std::string cityName,
                                                      std::string assetName, LoadCallback callback) {
    // A bundle result is handed over only if the active scene still has this name when it arrives;
    // otherwise the callback gets null.
    const std::string scene = ActiveSceneName();
    if (type == WindowContentType::Resources) {
        // Resource templates come through the cache without waiting a frame or taking a bundle
        // turn.
        Template loaded = Load(type, assetName);
        if (callback) callback(std::move(loaded));
        co_return;
    }
    if (state_->inProgress) {
        while (state_->inProgress) co_await Engine::NextFrame{};
        // Starts over instead of going on, because another waiter may have taken the turn in the
        // meantime; the scene name is then read anew.
        co_await LoadAsync(type, std::move(cityName), std::move(assetName), std::move(callback));
        co_return;
    }
    // From here each exit has to go through Finish, or later bundle loads would wait without end.
    state_->inProgress = true;
    const auto bundleName = BundleName(type);
    if (!bundleName) {
        Log::TraceErrorFormat(LogTag::Window, "Not supported type: {0}", static_cast<int>(type));
        co_return Finish(state_, callback, nullptr);
    }
    auto* bundles = bundles_();
    if (!bundles || !bundles->IsBundleDownloaded(*bundleName)) {
        Log::TraceErrorFormat(LogTag::Window, "Bundle '{0}' is not yet loaded!", *bundleName);
        co_return Finish(state_, callback, nullptr);
    }
    bundles->DownloadBundle(*bundleName)
        .OnSettled([weak = std::weak_ptr<State>(state_), scene, assetName, callback](
                       const auto& bundle, const std::exception_ptr& failure) {
            if (ActiveSceneName() != scene) return Finish(weak, callback, nullptr);
            if (failure || !bundle || !*bundle) {
                Log::TraceErrorFormat(LogTag::Window, "Can't load asset: '{0}'", assetName);
                return Finish(weak, callback, nullptr);
            }
            (*bundle)->LoadWindowAsync(assetName).OnSettled(
                [weak, scene, callback](const auto& loaded, const std::exception_ptr& loadFailure) {
                    // The scene is compared a second time because it can also change while the
                    // window is loading from the bundle.
                    const bool usable = !loadFailure && loaded && ActiveSceneName() == scene;
                    Finish(weak, callback, usable ? *loaded : nullptr);
                });
        });
}

void BundlesWindowContentLoader::Finish(const std::weak_ptr<State>& state, const LoadCallback& callback,
                                        Template result) {
    // The turn is released first, so a callback that asks for another bundle window finds the flag
    // already clear.
    if (const auto live = state.lock()) live->inProgress = false;
    if (callback) callback(std::move(result));
}

void BundlesWindowContentLoader::OnLoadFailed(const std::string& name) {
    Log::TraceErrorFormat(LogTag::Window, "Failed to load window: {0}, try reload.", name);
}

bool BundlesWindowContentLoader::CanLoad(WindowContentType type) const {
    if (type == WindowContentType::Resources) return true;
    const auto bundleName = BundleName(type);
    auto* bundles = bundleName ? bundles_() : nullptr;
    return bundles && bundles->IsBundleDownloaded(*bundleName);
}

}  // namespace Quenzal::Common::UI
