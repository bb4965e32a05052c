/*
 * Tests the window loader against fake bundles whose promises the test settles itself, so a load
 * can be stopped at each of its waits. A bundle load first waits for its turn, then for the
 * download, then for the window, and ends in one callback with a template or null. Resource
 * windows take another path: they come from templates built once and cached, and need no bundle.
 * Loads run as routines on a host object that outlives scene changes.
 */
#include "presentation/windows/BundlesWindowContentLoader.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "presentation/windows/WindowLoadContainer.h"
#include "tests/core/logging/LoggingTest.h"

namespace Testing {
namespace {

using Quenzal::Common::UI::BundlesWindowContentLoader;
using Quenzal::Common::UI::WindowContentType;
using Quenzal::Common::UI::WindowLoadContainer;
using Template = std::shared_ptr<Engine::GameObject>;

// A bundle whose window loads settle when the test says.
class FakeBundle final : public Quenzal::Common::UI::IWindowBundle {
public:
    // The loader is handed a copy that shares its state with this one, so settling it here reaches
    // a load that is already waiting. Assigning a new promise affects only later calls.
    Engine::Promise<Template> pending;
    Engine::Promise<Template> LoadWindowAsync(const std::string&) override { return pending; }
};

// Which bundles count as downloaded, and a download that settles when the test says.
class FakeBundles final : public Quenzal::Common::UI::IWindowBundles {
public:
    // Both bundles are present at the start; a test empties the set to make them count as not
    // downloaded.
    std::set<std::string> downloaded{"windows", "windows_startup"};
    Engine::Promise<std::shared_ptr<Quenzal::Common::UI::IWindowBundle>> download;

    bool IsBundleDownloaded(const std::string& name) override { return downloaded.contains(name); }
    Engine::Promise<std::shared_ptr<Quenzal::Common::UI::IWindowBundle>> DownloadBundle(const std::string&) override {
        return download;
    }
};

// Public, so the table of failures below can script it.
class BundlesWindowContentLoaderTest : public LoggingTest {
public:
    using EngineTest::Frames;

    BundlesWindowContentLoaderTest() {
        Engine::SceneManager::Register("Map", 0, [](Engine::Scene&) {});
        Engine::SceneManager::Register("Level", 1, [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("Map");
        Frames(1);
        // Counts how often the template is built, which is how the tests tell a cached template
        // from a new one.
        Engine::Resources::RegisterTemplate("Prefabs/Windows/Shop", [this] {
            ++builds;
            return Engine::GameObject::CreateTemplate("Shop");
        });
        auto hostObject = Engine::GameObject::Create("Host");
        // The host runs the load routines, and two of the cases below change the scene in the
        // middle of a load. The routine has to live through that to make its callback.
        hostObject->DontDestroyOnLoad();
        host = &hostObject->AddComponent<Engine::Component>();
    }

    // Starts a load and counts its callbacks.
    void StartLoad(WindowContentType type, const std::string& name) {
        // The routine runs up to its first wait within this call, so a load with nothing to wait
        // for has called back by the time StartLoad returns.
        host->StartRoutine(loader.LoadAsync(type, "", name, [this](Template result) { results.push_back(result); }));
    }
    void ResolveDownload() { bundles.download.Resolve(std::shared_ptr<Quenzal::Common::UI::IWindowBundle>(bundle)); }

    FakeBundles bundles;
    std::shared_ptr<FakeBundle> bundle = std::make_shared<FakeBundle>();
    // The loader is given a function that fetches the bundles, not the bundles themselves.
    BundlesWindowContentLoader loader{[this] { return &bundles; }};
    Engine::Component* host = nullptr;
    std::vector<Template> results;
    int builds = 0;
};

// Each way a bundle load can fail ends in one callback with null and frees
// the loader for the next bundle load; these branches used to leave the
// window manager waiting, paused, for ever.
TEST_F(BundlesWindowContentLoaderTest, EveryBundleLoadEndsInOneCallbackAndReleasesItsTurn) {
    struct Case {
        const char* name;
        // Left empty when the load fails by itself as soon as it starts.
        std::function<void(BundlesWindowContentLoaderTest&)> failAfterStart;
        WindowContentType type = WindowContentType::Common;
        bool downloaded = true;
        // Left empty for the cases where no particular message is checked.
        const char* logged = "";
    };
    const Case cases[] = {
        {"not downloaded", {}, WindowContentType::Common, false, "Bundle 'windows' is not yet loaded!"},
        {"no bundle for the type", {}, WindowContentType::Map, true, "Not supported type: 3"},
        {"download failed",
         [](auto& t) { t.bundles.download.Reject(std::make_exception_ptr(std::runtime_error("offline"))); },
         WindowContentType::Common, true, "Can't load asset: 'ShopWindow'"},
        {"scene changed before the download", [](auto& t) {
             // The frame completes the scene change before the download succeeds, so the change
             // alone must turn the result into null.
             Engine::SceneManager::LoadScene("Level");
             t.Frames(1);
             t.ResolveDownload();
         }},
        {"asset missing", [](auto& t) {
             // Here the download works and the fault comes one step later, in the window's own
             // promise.
             t.ResolveDownload();
             t.bundle->pending.Reject(std::make_exception_ptr(std::runtime_error("missing")));
         }},
        {"scene changed before the asset", [](auto& t) {
             // The scene changes while the window is loading. The template arrives intact, but it
             // belongs to a load begun in the old scene and must be given up.
             t.ResolveDownload();
             Engine::SceneManager::LoadScene("Level");
             t.Frames(1);
             t.bundle->pending.Resolve(Template(Engine::GameObject::CreateTemplate("ShopWindow")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two of the cases end in the scene Level, so every case goes back to Map before it
        // starts.
        Engine::SceneManager::LoadScene("Map");
        Frames(1);
        results.clear();
        // Both promises are renewed before the load starts, because those of the last case are
        // settled and the loader takes its copies on the way.
        bundles.download = {};
        bundle->pending = {};
        if (!c.downloaded) bundles.downloaded.clear();
        StartLoad(c.type, "ShopWindow");
        if (c.failAfterStart) c.failAfterStart(*this);
        Frames(1);
        // Exactly one callback: none would leave the caller waiting, and two would make it handle
        // the same window twice.
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], nullptr);
        if (*c.logged) {
            EXPECT_EQ(ErrorsLogged(c.logged), 1u);
        }

        // The next bundle load is not held back.
        bundles.downloaded = {"windows", "windows_startup"};
        bundles.download = {};
        bundle->pending = {};
        // If the failed load had kept its turn, this one would still be waiting for it after the
        // frame, and there would be no second result.
        StartLoad(WindowContentType::Common_Startup, "ShopWindow");
        ResolveDownload();
        const auto shop = Engine::GameObject::CreateTemplate("ShopWindow");
        bundle->pending.Resolve(Template(shop));
        Frames(1);
        ASSERT_EQ(results.size(), 2u);
        EXPECT_EQ(results[1], shop);
    }
}

TEST_F(BundlesWindowContentLoaderTest, OneBundleLoadRunsAtATime) {
    StartLoad(WindowContentType::Common, "First");
    StartLoad(WindowContentType::Common, "Second");
    // Nothing is settled yet, so the first load waits for its download and the second for its
    // turn.
    Frames(3);
    EXPECT_TRUE(results.empty());
    ResolveDownload();  // both downloads share the settled promise from here on
    const auto window = Engine::GameObject::CreateTemplate("Window");
    bundle->pending.Resolve(Template(window));
    // The first load finishes inside Resolve, with no frame in between. The second doesn't notice
    // that its turn has come until frames run.
    EXPECT_EQ(results.size(), 1u);
    Frames(2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], window);
}

TEST_F(BundlesWindowContentLoaderTest, ResourceTemplatesAreCachedAndOtherSynchronousLoadsRefused) {
    EXPECT_TRUE(loader.IsCacheRequired());
    loader.TryFillResourcesCache({"Prefabs/Windows/Shop"});  // no container in the scene: nothing to fill it
    Frames(2);
    EXPECT_TRUE(loader.IsCacheRequired());
    // The first request builds the template and caches it, even though the cache as a whole was
    // never filled.
    const auto shop = loader.Load(WindowContentType::Resources, "Prefabs/Windows/Shop");
    ASSERT_NE(shop, nullptr);
    StartLoad(WindowContentType::Resources, "Prefabs/Windows/Shop");
    // A cached window calls back at once, with no frame, and hands over the same template as the
    // synchronous load.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], shop);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(loader.Load(WindowContentType::Resources, "Prefabs/Windows/None"), nullptr);
    // The path is a valid one, so the refusal comes from the type: content of a bundle can't be
    // loaded synchronously.
    EXPECT_EQ(loader.Load(WindowContentType::Common, "Prefabs/Windows/Shop"), nullptr);
    EXPECT_EQ(ErrorsLogged("Load('Prefabs/Windows/Shop') is unsupported."), 1u);
}

TEST_F(BundlesWindowContentLoaderTest, AContainerFillsTheCacheAtStartUp) {
    // The container has to be in the scene before the cache is asked for, since its routine does
    // the filling.
    Engine::GameObject::Create("[WindowLoadContainer]")->AddComponent<WindowLoadContainer>();
    // The second path has no template. It must not stop the filling, or the cache would be
    // required for ever.
    loader.TryFillResourcesCache({"Prefabs/Windows/Shop", "Prefabs/Windows/None"});
    Frames(2);
    EXPECT_FALSE(loader.IsCacheRequired());
    EXPECT_EQ(builds, 1);
    EXPECT_NE(loader.Load(WindowContentType::Resources, "Prefabs/Windows/Shop"), nullptr);
    // Still one build, so Load took the template from the cache.
    EXPECT_EQ(builds, 1);
}

TEST_F(BundlesWindowContentLoaderTest, ContentOfABundleCanLoadOnlyOnceItIsDownloaded) {
    EXPECT_TRUE(loader.CanLoad(WindowContentType::Resources));
    EXPECT_TRUE(loader.CanLoad(WindowContentType::Common));
    // The Kitchen type isn't covered by the two bundles in the set.
    EXPECT_FALSE(loader.CanLoad(WindowContentType::Kitchen));
    bundles.downloaded.clear();
    EXPECT_FALSE(loader.CanLoad(WindowContentType::Common_Startup));
    // Windows from resources need no bundle, so an empty set doesn't affect them.
    EXPECT_TRUE(loader.CanLoad(WindowContentType::Resources));
}

}  // namespace
}  // namespace Testing
