/*
 * Tests the holder that keeps loaded asset bundles by name and hands out handles to them. The
 * holder is a component, so its timed sweep and its asynchronous loads advance only as the tests
 * step frames. Handles are shared pointers, and their lifetime decides when a bundle may be
 * unloaded. Fallback handles offer the same loading calls but read from the built-in resources and
 * are not entered in the holder.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/content/BundlesHolder2.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "tests/core/logging/LoggingTest.h"

namespace AppTesting {
namespace {

using Engine::TextAsset;
using Quenzal::Utils::AssetBundle;
using Quenzal::Utils::BundlesHolder2;
using Quenzal::Utils::IBundleWrapper2;

// An empty type used to ask for an existing asset under the wrong type.
class OtherAsset : public Engine::Asset {};

class BundlesHolder2Test : public Testing::LoggingTest {
protected:
    BundlesHolder2Test() { holder = &Engine::GameObject::Create("holder")->AddComponent<BundlesHolder2>(); }

    // Builds a bundle with one text asset, "greeting". The callback given to the bundle sets the
    // caller's flag on unloading; a test that passes a flag must keep it alive until then.
    static std::shared_ptr<AssetBundle> Bundle(const std::string& name, const std::string& text, bool* unloaded = nullptr) {
        std::map<std::string, std::shared_ptr<Engine::Asset>> assets{{"greeting", std::make_shared<TextAsset>(text)}};
        return std::make_shared<AssetBundle>(name, assets, [unloaded] {
            if (unloaded) *unloaded = true;
        });
    }

    BundlesHolder2* holder = nullptr;
};

TEST_F(BundlesHolder2Test, HoldingANameTwiceKeepsTheFirstBundle) {
    auto first = holder->Hold("windows", Bundle("windows", "first"));
    auto second = holder->Hold("windows", Bundle("windows", "second"));

    EXPECT_EQ(first, second);
    // The second bundle was passed in with different text, so reading "first" shows that it was
    // discarded and the name still leads to the original.
    EXPECT_EQ(second->LoadAsset<TextAsset>("greeting")->Text(), "first");
    EXPECT_EQ(holder->Find("windows"), first);
    EXPECT_EQ(holder->Find("sounds"), nullptr);
    EXPECT_EQ(second->LoadAsset<TextAsset>("missing"), nullptr);
    // A type mismatch gives null just like a missing name, so callers cannot tell the two apart
    // from the result.
    EXPECT_EQ(second->LoadAsset<OtherAsset>("greeting"), nullptr);
}

TEST_F(BundlesHolder2Test, TheSweepUnloadsABundleOnlyAfterItsLastHandleIsGone) {
    bool unloaded = false;
    auto handle = holder->Hold("windows", Bundle("windows", "text", &unloaded));
    auto taken = handle->LoadAsset<TextAsset>("greeting");
    // Longer than the 70 frames used below, so the sweep has had its chance to run and must have
    // spared the bundle because a handle was still held.
    Frames(80);
    EXPECT_TRUE(holder->Contains("windows"));

    handle.reset();
    Frames(70);  // a little over one second of game time

    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(holder->Contains("windows"));
    EXPECT_EQ(holder->Find("windows"), nullptr);
    EXPECT_EQ(taken->Text(), "text");  // assets already taken stay
}

TEST_F(BundlesHolder2Test, ABundleHandleLoadsAsynchronouslyAndRejectsAMissingAsset) {
    auto handle = holder->Hold("windows", Bundle("windows", "text"));
    auto found = handle->LoadAssetAsync<TextAsset>("greeting");
    auto missing = handle->LoadAssetAsync<TextAsset>("nothing");
    // Even an asset that is present is not delivered within the call; both results arrive after
    // frames have run.
    EXPECT_TRUE(found.IsPending());

    Frames(2);

    ASSERT_TRUE(found.IsResolved());
    EXPECT_EQ(found.Value()->Text(), "text");
    ASSERT_TRUE(missing.IsRejected());
    EXPECT_EQ(Engine::ErrorMessage(missing.Error()), "Asset(nothing) not found in asset bundle(windows)");
}

TEST_F(BundlesHolder2Test, AFallbackHandleLoadsFromResourcesByNameOrByItsFunction) {
    Engine::Resources::RegisterAsset("plain", std::make_shared<TextAsset>("by name"));
    // The path function receives the asset name first and the bundle name second, so "plain" in
    // "windows" becomes this path. With an empty function the asset name itself is the path.
    Engine::Resources::RegisterAsset("Prefabs/windows/plain", std::make_shared<TextAsset>("by function"));

    auto byName = holder->GetFallback("windows", {});
    auto byFunction = holder->GetFallback("windows", [](const std::string& asset, const std::string& bundle) {
        return "Prefabs/" + bundle + "/" + asset;
    });

    EXPECT_NE(holder->GetFallback("windows", {}), byName);  // a new handle each time
    EXPECT_FALSE(holder->Contains("windows"));
    EXPECT_EQ(byName->BundleName(), "windows");
    EXPECT_EQ(byName->LoadAsset<TextAsset>("plain")->Text(), "by name");
    EXPECT_EQ(byFunction->LoadAsset<TextAsset>("plain")->Text(), "by function");
}

TEST_F(BundlesHolder2Test, AFallbackAsyncLoadOfAnotherTypeRejects) {
    Engine::Resources::RegisterAsset("plain", std::make_shared<TextAsset>("text"));
    auto handle = holder->GetFallback("windows", {});
    auto text = handle->LoadAssetAsync<TextAsset>("plain");
    // The name and asset are the same as in the load above, so the requested type alone causes the
    // rejection.
    auto other = handle->LoadAssetAsync<OtherAsset>("plain");

    Frames(2);

    ASSERT_TRUE(text.IsResolved());
    EXPECT_EQ(text.Value()->Text(), "text");
    ASSERT_TRUE(other.IsRejected());
    // Without a path function the path in the message equals the asset name. The same text is also
    // expected in the log.
    const std::string message = "Asset(plain) not found in fallback path(plain) for asset bundle(windows)";
    EXPECT_EQ(Engine::ErrorMessage(other.Error()), message);
    EXPECT_TRUE(LoggedContaining(message));
}

TEST_F(BundlesHolder2Test, ALoadCutShortByTheHolderGoingAwayStillRejects) {
    auto handle = holder->Hold("windows", Bundle("windows", "text"));
    auto load = handle->LoadAssetAsync<TextAsset>("greeting");
    // The handle is still held while the object that drives the load is destroyed. The promise has
    // to be settled anyway, or its waiters would hang.
    Engine::Destroy(holder->Object());
    Frames(2);
    EXPECT_TRUE(load.IsRejected());
}

}  // namespace
}  // namespace AppTesting
