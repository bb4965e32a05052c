/*
 * Tests the bundle loader with remote content switched off, where requests settle at once and hand
 * out a held bundle or a fallback handle. The loader and holder are created on first use, so a
 * test that needs a stored catalogue writes the file before touching either. Event recorders
 * created before a request show which progress and finish notices it sends. A final group checks
 * the disk space arithmetic without a loader.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/content/BundlesHolder2.h"
#include "app/content/BundlesLoader2.h"
#include "events/records/StateEvents.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "tests/app/content/GameContentBundles.h"
#include "tests/support/HeardEvents.h"
#include "tests/core/logging/LoggingTest.h"

namespace AppTesting {
namespace {

using Quenzal::Events::Loading_BundleFinish;
using Quenzal::Events::Loading_BundleProgressChange;
using Quenzal::Events::Loading_TagFinish;
using Quenzal::Events::Loading_TagProgressChange;
using Quenzal::Utils::BundlesHolder2;
using Quenzal::Utils::BundlesLoader2;
using Quenzal::Utils::CheckDiskSpaceResult;
using Quenzal::Utils::DiskUtils;
using Quenzal::Utils::DownloadingBundleOpts;
using Quenzal::Utils::DownloadingTagOpts;
using Quenzal::Utils::IBundleWrapper2;
using Quenzal::Utils::NetBundleTags;
using Testing::HeardEvents;

// The tag notices in the order they come.
struct TagNotices {
    // Both subscriptions are made with this object's address, which is why copying is disabled
    // below: a copy would hold subscriptions that still point at the original.
    TagNotices()
        : progress_(Quenzal::Events::EventManager::Subscribe<Loading_TagProgressChange>(this, &TagNotices::OnProgress)),
          finish_(Quenzal::Events::EventManager::Subscribe<Loading_TagFinish>(this, &TagNotices::OnFinish)) {}
    TagNotices(const TagNotices&) = delete;
    TagNotices& operator=(const TagNotices&) = delete;
    void OnProgress(const Loading_TagProgressChange&) { seen.push_back("progress"); }
    void OnFinish(const Loading_TagFinish&) { seen.push_back("finish"); }
    std::vector<std::string> seen;

private:
    Quenzal::Events::Subscription progress_;
    Quenzal::Events::Subscription finish_;
};

// Remote content off, as the game ships.
class BundlesLoader2OffTest : public Testing::LoggingTest {
protected:
    // Made on first use, as a build with content bundles makes them once it runs.
    static BundlesLoader2& Loader() { return AddGameContentBundles(); }
    static Quenzal::Utils::IBundlesHolder2& Holder() {
        // Called for its side effect: it makes sure the holder exists before the instance is
        // dereferenced.
        AddGameContentBundles();
        return *BundlesHolder2::Instance();
    }
};

TEST_F(BundlesLoader2OffTest, EveryBundleCountsAsDownloadedAndResolvesAtOnceWithAFallbackHandle) {
    Engine::Resources::RegisterAsset("Windows/shop", std::make_shared<Engine::TextAsset>("shop"));
    // The function ignores the bundle name, so "shop" is looked up as "Windows/shop", the path
    // registered above.
    auto opts = DownloadingBundleOpts::Default().Fallback(
        [](const std::string& asset, const std::string&) { return "Windows/" + asset; });

    auto download = Loader().DownloadBundle("windows", opts);

    EXPECT_TRUE(Loader().IsBundleDownloaded("windows"));
    EXPECT_TRUE(Loader().IsBundleDownloaded(""));
    // No frame has run since the request, so the download must already be resolved when it is
    // returned.
    ASSERT_TRUE(download.IsResolved());
    const auto& handle = download.Value();
    EXPECT_EQ(handle->BundleName(), "windows");
    EXPECT_EQ(handle->LoadAsset<Engine::TextAsset>("shop")->Text(), "shop");
    EXPECT_FALSE(Loader().IsDownloadingAnyBundles(false));
}

TEST_F(BundlesLoader2OffTest, AHeldBundleIsHandedOutInsteadOfAFallback) {
    std::map<std::string, std::shared_ptr<Engine::Asset>> assets;
    // Keeping this handle keeps the bundle held. The bundle has no assets because the test
    // compares only the handle's identity.
    auto held = Holder().Hold("windows",
                                                 std::make_shared<Quenzal::Utils::AssetBundle>("windows", assets));
    auto download = Loader().DownloadBundle("windows");
    ASSERT_TRUE(download.IsResolved());
    EXPECT_EQ(download.Value(), held);
}

TEST_F(BundlesLoader2OffTest, AForegroundRequestSendsProgressThenFinishAndABackgroundOneNothing) {
    HeardEvents<Loading_TagProgressChange> tagProgress;
    HeardEvents<Loading_TagFinish> tagFinish;
    HeardEvents<Loading_BundleProgressChange> bundleProgress;
    HeardEvents<Loading_BundleFinish> bundleFinish;
    TagNotices order;

    // Background requests still resolve; they differ from foreground ones only in the notices
    // checked here.
    EXPECT_TRUE(Loader().DownloadTag(NetBundleTags::post_startup, DownloadingTagOpts::Default().Background(true)).IsResolved());
    Loader().DownloadBundle("sounds", DownloadingBundleOpts::Default().Background(true));
    EXPECT_TRUE(tagProgress.records.empty());
    EXPECT_TRUE(tagFinish.records.empty());
    EXPECT_TRUE(bundleFinish.records.empty());

    EXPECT_TRUE(Loader().DownloadTag(NetBundleTags::startup).IsResolved());
    Loader().DownloadBundle("sounds");

    // The separate recorders cannot show order across event types, so this shared list does it for
    // the tag. Bundle notices are only counted.
    EXPECT_EQ(order.seen, (std::vector<std::string>{"progress", "finish"}));
    ASSERT_EQ(tagProgress.records.size(), 1u);
    EXPECT_EQ(tagProgress.records[0].Tag, NetBundleTags::startup);
    // Progress is a fraction, so the single notice reports the tag as complete.
    EXPECT_EQ(tagProgress.records[0].Progress, 1);
    ASSERT_EQ(tagFinish.records.size(), 1u);
    EXPECT_EQ(tagFinish.records[0].Error, "");
    ASSERT_EQ(bundleProgress.records.size(), 1u);
    EXPECT_EQ(bundleProgress.records[0].BundleName, "sounds");
    ASSERT_EQ(bundleFinish.records.size(), 1u);
    EXPECT_EQ(bundleFinish.records[0].Error, "");
}

TEST_F(BundlesLoader2OffTest, TagsAreDownloadedWhenNotInFlightAndTheirDownloadCallsBack) {
    EXPECT_TRUE(Loader().IsTagDownloaded(NetBundleTags::extra_map));
    // Starts with a text the loader would not send, so a callback that never ran is told apart
    // from one that reported a result. The callback runs before the call returns, which makes
    // capturing a local by reference possible.
    std::string error = "not called";
    Loader().DownloadTagsWithCallback({NetBundleTags::startup, NetBundleTags::extra_map},
                                      [&](const std::string& e, std::uint64_t) { error = e; });
    EXPECT_EQ(error, "");
    EXPECT_EQ(Loader().GetDownloadingTagCount(false), 0);
}

TEST_F(BundlesLoader2OffTest, ATagSizeQueryRejectsBecauseNoTagOwnsABundleWithoutACatalogue) {
    // Although downloads succeed in this mode, sizes come from the catalogue. Without one there is
    // nothing to report, so both queries reject instead of returning zero.
    auto size = Loader().RequestTagSize(NetBundleTags::extra_map);
    auto disk = Loader().CheckDiskSpaceForBundle("windows");
    ASSERT_TRUE(size.IsRejected());
    EXPECT_EQ(Engine::ErrorMessage(size.Error()), "Tag size not found or incorrect: extra_map");
    ASSERT_TRUE(disk.IsRejected());
    EXPECT_EQ(Engine::ErrorMessage(disk.Error()), "Bundle size not found or incorrect: windows");
    EXPECT_TRUE(LoggedContaining("Tag size not found or incorrect: extra_map"));
}

TEST_F(BundlesLoader2OffTest, AStoredCatalogueOfAnotherVersionIsDeletedAtCreation) {
    // The version check happens when the loader is created, so the file has to be written before
    // the first Loader() call. The entry itself is well formed, which leaves the version as the
    // reason for dropping it.
    Engine::Files::WriteAllText("bundles.xml",
                                R"(<root version="1.9.0.0"><bundle id="windows" size="10" hash="0123456789abcdef0123456789abcdef"/></root>)");
    EXPECT_EQ(Loader().FindBundleInfo("windows"), nullptr);
    EXPECT_FALSE(Engine::Files::Exists("bundles.xml"));
}

TEST_F(BundlesLoader2OffTest, AStoredCatalogueOfThisVersionIsLoadedAtCreation) {
    // The second entry has no size attribute. Size is optional and is read as 0, while the hash is
    // required.
    Engine::Files::WriteAllText("bundles.xml",
                                R"(<root version="2.0.0.1"><bundle id="windows" size="10" hash="0123456789abcdef0123456789abcdef"/>)"
                                R"(<bundle id="sounds" hash="00000000000000000000000000000001"/></root>)");
    ASSERT_NE(Loader().FindBundleInfo("windows"), nullptr);
    EXPECT_EQ(Loader().FindBundleSize("windows"), 10u);
    EXPECT_EQ(Loader().FindBundleSize("sounds"), 0u);
    // Comparing the text form shows that the hash survives parsing and printing unchanged.
    EXPECT_EQ(Loader().FindBundleInfo("windows")->Hash.ToString(), "0123456789abcdef0123456789abcdef");
}

TEST_F(BundlesLoader2OffTest, AStoredCatalogueThatIsMalformedIsLoggedAndIgnored) {
    // The version matches but the entry lacks its hash. The parse error is logged and must not
    // escape from creating the loader.
    Engine::Files::WriteAllText("bundles.xml", R"(<root version="2.0.0.1"><bundle id="windows"/></root>)");
    EXPECT_EQ(Loader().FindBundleInfo("windows"), nullptr);
    EXPECT_TRUE(LoggedContaining("XmlUtils. GetNotEmptyStringAttr. string attribute wrong(hash)"));
}

TEST(CheckDiskSpaceResultTest, EqualAmountsAreNotEnoughAndMegabytesRoundDownToAtLeastOne) {
    // The first value is the space needed and the second the space available. Needing 100 with 100
    // free fails, while needing 99 passes, so at least one byte must remain.
    EXPECT_FALSE((CheckDiskSpaceResult{100, 100}.IsEnough()));
    EXPECT_TRUE((CheckDiskSpaceResult{99, 100}.IsEnough()));
    EXPECT_EQ((CheckDiskSpaceResult{1, 0}.NeededMegabytes()), 1u);
    EXPECT_EQ((CheckDiskSpaceResult{3 * 1048576 + 524288, 0}.NeededMegabytes()), 3u);
    // This is the largest 64-bit unsigned value, 2^64 - 1, so here the reported space exceeds any
    // realistic need, such as the 2^40 bytes tried next.
    EXPECT_EQ(DiskUtils::CheckAvailableSpace(), 18446744073709551615u);
    EXPECT_TRUE((CheckDiskSpaceResult{1ull << 40, DiskUtils::CheckAvailableSpace()}.IsEnough()));
}

}  // namespace
}  // namespace AppTesting
