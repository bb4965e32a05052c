/*
 * Takes the content loader through catalogue fetches, bundle and tag downloads, refusals, stalls
 * and a full disk. A test typically publishes bundles with a catalogue that describes them, asks
 * the loader for something, lets frames pass until the promise settles, and then checks the
 * outcome, the events heard, the log or the addresses asked for. Cache and loader share one server
 * object, which decides its answer at the moment of the request, so files and stalls must be in
 * place before the request that should meet them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/content/BundlesLoader2.h"
#include "events/records/StateEvents.h"
#include "platform/Files.h"
#include "tests/app/content/GameContentBundles.h"
#include "tests/app/content/LocalContentServer.h"
#include "tests/core/logging/LoggingTest.h"
#include "tests/support/HeardEvents.h"

namespace AppTesting {
namespace {

namespace fs = std::filesystem;
using Engine::Promise;
using Quenzal::Events::Loading_BundleFinish;
using Quenzal::Events::Loading_TagFinish;
using Quenzal::Utils::BundleCache;
using Quenzal::Utils::BundlesLoader2;
using Quenzal::Utils::DiskUtils;
using Quenzal::Utils::DownloadingBundleOpts;
using Quenzal::Utils::Hash128;
using Quenzal::Utils::IBundleWrapper2;
using Quenzal::Utils::NetBundleTags;

// No leading slash here, because the server looks files up relative to its endpoint plus "/". The
// catalogue address below keeps the slash, as the loader's error messages quote it in that form.
constexpr const char* kFolder = "bundles/2.0.0.1/UNK/LD/";
constexpr const char* kCatalogueAddress = "/bundles/2.0.0.1/UNK/LD/bundles.xml";

// Remote content on, against a local folder standing in for the content server.
class BundlesLoader2OnTest : public Testing::LoggingTest {
protected:
    // The server must be declared before the cache, which is built from it. The loader is only a
    // reference to the object the runtime keeps, so it is handed this fixture's server and cache
    // in the body, once they exist.
    explicit BundlesLoader2OnTest(const std::string& endpoint = "https://content.test")
        : server(std::make_shared<LocalContentServer>(dataDir() / "server", endpoint)),
          cache(std::make_shared<BundleCache>(dataDir() / "BundleCache", server)),
          loader(AddGameContentBundles()) {
        // The lambda reads the member each time it is called, so a test can change the free space
        // after the loader has been set up.
        loader.UseRemoteContent({server, cache, [this] { return available; }});
    }

    // Publishes a bundle of one text asset "title" and returns its catalogue line.
    std::string PublishBundle(const std::string& name, const std::string& title, const std::string& tag = "") {
        // Size and hash in the catalogue line are taken from these very bytes, so the two agree
        // until a test replaces the file. The markup takes 45 bytes: the title "Hello" gives
        // size="50", "W" gives 46.
        const std::string file = "<bundle><asset name=\"title\">" + title + "</asset></bundle>";
        server->Put(kFolder + name, file);
        std::string line = "<bundle id=\"" + name + "\" size=\"" + std::to_string(file.size()) + "\" hash=\"" +
                           Hash128::Of(file).ToString() + "\"";
        if (!tag.empty()) line += " tag=\"" + tag + "\"";
        return line + "/>";
    }
    void PublishCatalogue(const std::vector<std::string>& lines) {
        std::string text = "<root version=\"2.0.0.1\">";
        for (const auto& line : lines) text += line;
        server->Put(std::string(kFolder) + "bundles.xml", text + "</root>");
    }
    template <class T>
    void Settle(const Promise<T>& promise, int frames = 10) {
        // Stops at the first frame that settles the promise and gives up after `frames`, so a
        // promise that hangs fails the caller's next check instead of blocking the run.
        for (int i = 0; i < frames && promise.IsPending(); ++i) Frames(1);
    }
    static std::string Message(const std::exception_ptr& error) { return Engine::ErrorMessage(error); }

    std::shared_ptr<LocalContentServer> server;
    std::shared_ptr<BundleCache> cache;
    BundlesLoader2& loader;
    std::uint64_t available = DiskUtils::Unknown;
};

TEST_F(BundlesLoader2OnTest, ABundleIsDownloadedAgainstTheCatalogueCachedAndHeld) {
    PublishCatalogue({PublishBundle("windows", "Hello")});
    // Has to exist before the download starts, or the finish event could pass unheard.
    Testing::HeardEvents<Loading_BundleFinish> finished;

    auto download = loader.DownloadBundle("windows");
    EXPECT_TRUE(loader.IsBundleCurrentDownloading("windows"));
    Settle(download);

    ASSERT_TRUE(download.IsResolved()) << Message(download.Error());
    EXPECT_EQ(download.Value()->LoadAsset<Engine::TextAsset>("title")->Text(), "Hello");
    // Nothing asked for the catalogue beforehand: the bundle request itself fetches it, and does
    // so ahead of the bundle.
    EXPECT_EQ(server->asked.front(), std::string("https://content.test") + kCatalogueAddress);
    EXPECT_TRUE(Engine::Files::Exists("bundles.xml"));
    EXPECT_TRUE(loader.IsBundleDownloaded("windows"));
    EXPECT_FALSE(loader.IsBundleCurrentDownloading("windows"));
    ASSERT_EQ(finished.records.size(), 1u);
    EXPECT_EQ(finished.records[0].Error, "");
}

// The catalogue keeps describing the 50 bytes of "Hello" while the server hands out something
// else. "Hello!" makes 51 bytes and contradicts the size; "Hallo" makes 50 again, so only the hash
// can give it away.
TEST_F(BundlesLoader2OnTest, BundleBytesThatDifferFromTheCatalogueAreNeverUsed) {
    struct Case {
        const char* what;
        std::string served;
    };
    const std::string catalogueLine = PublishBundle("windows", "Hello");
    const Case cases[] = {
        {"longer", "<bundle><asset name=\"title\">Hello!</asset></bundle>"},
        {"same size, other bytes", "<bundle><asset name=\"title\">Hallo</asset></bundle>"},
    };
    PublishCatalogue({catalogueLine});
    for (const auto& c : cases) {
        // Replaces the file without touching the catalogue. Both cases use the same loader, so a
        // rejected download must also leave it able to try the bundle again.
        server->Put(std::string(kFolder) + "windows", c.served);
        auto download = loader.DownloadBundle("windows");
        Settle(download);
        ASSERT_TRUE(download.IsRejected()) << c.what;
        EXPECT_TRUE(Message(download.Error()).starts_with("Bundle (windows) downloading error: ")) << c.what;
        EXPECT_FALSE(loader.IsBundleDownloaded("windows")) << c.what;
    }
}

TEST_F(BundlesLoader2OnTest, ADamagedCachedCopyIsDroppedAndFetchedAgain) {
    const std::string line = PublishBundle("windows", "Hello");
    PublishCatalogue({line});
    auto first = loader.DownloadBundle("windows");
    Settle(first);
    ASSERT_TRUE(first.IsResolved());
    const Hash128 hash = loader.FindBundleInfo("windows")->Hash;
    const fs::path cached = dataDir() / "BundleCache" / "windows" / hash.ToString() / "__data";
    // The promise's value keeps the bundle in use. Dropping it and letting frames pass makes the
    // second request go back to the cache on disk rather than reuse the loaded bundle.
    first = {};
    Frames(70);  // the holder lets the bundle go
    // "Evil!" is as long as "Hello", so the damaged copy still has the listed 50 bytes and differs
    // only in its hash. The temporary stream closes at the end of the statement, which puts the
    // bytes on disk before the next download.
    std::ofstream(cached, std::ios::trunc) << "<bundle><asset name=\"title\">Evil!</asset></bundle>";

    auto again = loader.DownloadBundle("windows");
    Settle(again);

    ASSERT_TRUE(again.IsResolved()) << Message(again.Error());
    EXPECT_EQ(again.Value()->LoadAsset<Engine::TextAsset>("title")->Text(), "Hello");
}

// No frame is run here: the callback has to be called inside DownloadBundle itself, and even the
// catalogue must not have been asked for.
TEST_F(BundlesLoader2OnTest, ABundleNameThatIsNotPlainIsRefusedBeforeAnyRequest) {
    std::string error;
    std::shared_ptr<IBundleWrapper2> handle = nullptr;
    loader.DownloadBundle("../../prefs", [&](std::shared_ptr<IBundleWrapper2> h, const std::string& e, std::uint64_t) {
        handle = h;
        error = e;
    });
    EXPECT_EQ(error, "Bundle name is not a plain name: '../../prefs'");
    EXPECT_EQ(handle, nullptr);
    EXPECT_TRUE(server->asked.empty());
}

TEST_F(BundlesLoader2OnTest, ACatalogueNamingABundleOutsideTheCacheIsRefusedAndTheWaitEnds) {
    // Size and hash are well formed, which leaves the id with its "../" as the reason for the
    // refusal. One such entry is enough to reject the catalogue.
    PublishCatalogue({R"(<bundle id="../escape" size="10" hash="0123456789abcdef0123456789abcdef"/>)"});
    auto wait = loader.WaitBundlesInfo();
    Settle(wait);
    ASSERT_TRUE(wait.IsRejected());
    EXPECT_EQ(Message(wait.Error()), std::string("Incorrect bundles xml: ") + kCatalogueAddress);
}

TEST_F(BundlesLoader2OnTest, AFreshCatalogueMissingAnAttributeEndsTheWaitWithARejection) {
    // The entry has no hash. The wait must end in a rejection rather than stay pending, with the
    // same message as for a bad name.
    PublishCatalogue({R"(<bundle id="windows" size="10"/>)"});
    auto wait = loader.WaitBundlesInfo();
    Settle(wait);
    ASSERT_TRUE(wait.IsRejected());
    EXPECT_EQ(Message(wait.Error()), std::string("Incorrect bundles xml: ") + kCatalogueAddress);
}

// Each one-letter bundle is 46 bytes, so the tag's size is 46 + 46 = 92; "map" carries no tag and
// must neither count nor be downloaded. Two bundles still give a single tag event.
TEST_F(BundlesLoader2OnTest, TagSizesAreTheSumOfTheirBundlesAndATagDownloadsThemAll) {
    PublishCatalogue({PublishBundle("windows", "W", "startup"), PublishBundle("sounds", "S", "startup"),
                      PublishBundle("map", "M")});
    auto size = loader.RequestTagSize(NetBundleTags::startup);
    Settle(size);
    ASSERT_TRUE(size.IsResolved()) << Message(size.Error());
    EXPECT_EQ(size.Value(), loader.FindBundleSize("windows") + loader.FindBundleSize("sounds"));
    EXPECT_FALSE(loader.IsTagDownloaded(NetBundleTags::startup));

    Testing::HeardEvents<Loading_TagFinish> finished;
    auto download = loader.DownloadTag(NetBundleTags::startup);
    Settle(download);

    ASSERT_TRUE(download.IsResolved()) << Message(download.Error());
    EXPECT_TRUE(loader.IsBundleDownloaded("windows"));
    EXPECT_TRUE(loader.IsBundleDownloaded("sounds"));
    EXPECT_FALSE(loader.IsBundleDownloaded("map"));
    EXPECT_TRUE(loader.IsTagDownloaded(NetBundleTags::startup));
    ASSERT_EQ(finished.records.size(), 1u);
    EXPECT_EQ(finished.records[0].Error, "");
}

TEST_F(BundlesLoader2OnTest, ATagNeedingAllTheFreeSpaceFailsTheDiskCheckWithItsMegabytes) {
    PublishCatalogue({PublishBundle("windows", "W", "startup")});
    available = 0;
    auto size = loader.RequestTagSize(NetBundleTags::startup);
    Settle(size);
    // Free space now equals the tag's 46 bytes exactly, the boundary case: having just as much as
    // the download needs is still too little.
    available = size.Value();

    std::string error;
    std::uint64_t megabytes = 0;
    loader.DownloadTagWithCallback(NetBundleTags::startup, [&](const std::string& e, std::uint64_t mb) {
        error = e;
        megabytes = mb;
    });
    // The error text serves as the signal that the callback has run; without it the loop ends
    // after 10 frames.
    for (int i = 0; i < 10 && error.empty(); ++i) Frames(1);

    EXPECT_EQ(error, "Not enough disk space");
    // The 46 bytes are reported as 1 megabyte, so a small need is not shown as 0.
    EXPECT_EQ(megabytes, 1u);
    EXPECT_FALSE(loader.IsTagCurrentDownloading(NetBundleTags::startup));
    EXPECT_FALSE(loader.IsBundleDownloaded("windows"));
}

TEST_F(BundlesLoader2OnTest, AStalledDownloadIsAbortedAfter25SecondsWithoutProgress) {
    PublishCatalogue({PublishBundle("windows", "W")});
    server->Stall(std::string(kFolder) + "windows");
    auto download = loader.DownloadBundle("windows");
    // With frames of one second, 24 of them stay below the limit and the next four bring the total
    // to 28, past 25.
    Frames(24, 1.0);
    EXPECT_TRUE(download.IsPending());
    Frames(4, 1.0);

    ASSERT_TRUE(download.IsRejected());
    EXPECT_EQ(Message(download.Error()), "Bundle (windows) downloading error: Request aborted");
    EXPECT_TRUE(LoggedContaining("Bundle downloading custom timeout: windows"));
}

// Four requests make two downloads. "windows" is asked for once in the background and once not, so
// it stops being a background download; "sounds" stays one because both of its requests are.
TEST_F(BundlesLoader2OnTest, ARequestJoiningADownloadKeepsItBackgroundOnlyWhenBothAre) {
    PublishCatalogue({PublishBundle("windows", "W"), PublishBundle("sounds", "S")});
    server->Stall(std::string(kFolder) + "windows");
    server->Stall(std::string(kFolder) + "sounds");
    const auto background = DownloadingBundleOpts::Default().Background(true);

    auto first = loader.DownloadBundle("windows", background);
    auto joined = loader.DownloadBundle("windows");
    loader.DownloadBundle("sounds", background);
    loader.DownloadBundle("sounds", background);

    // With false the count takes in both downloads, with true only "sounds". No frame has run yet,
    // so the joining takes place within the calls.
    EXPECT_EQ(loader.GetDownloadingBundleCount(false), 2);
    EXPECT_EQ(loader.GetDownloadingBundleCount(true), 1);
    EXPECT_TRUE(loader.IsDownloadingAnyBundles(true));
    // Thirty seconds outlast the stall limit. The request that joined must be rejected along with
    // the one that started the download.
    Frames(30, 1.0);
    EXPECT_TRUE(first.IsRejected());
    EXPECT_TRUE(joined.IsRejected());
    EXPECT_FALSE(loader.IsDownloadingAnyBundles(false));
}

class PlainHttpServerTest : public BundlesLoader2OnTest {
protected:
    // Only the scheme of the endpoint differs from the base fixture; the server would answer these
    // requests just as well.
    PlainHttpServerTest() : BundlesLoader2OnTest("http://content.test") {}
};

TEST_F(PlainHttpServerTest, ACatalogueOverPlainHttpIsRefused) {
    PublishCatalogue({PublishBundle("windows", "W")});
    auto download = loader.DownloadBundle("windows");
    Settle(download);

    ASSERT_TRUE(download.IsRejected());
    EXPECT_FALSE(Engine::Files::Exists("bundles.xml"));
    EXPECT_TRUE(LoggedContaining("Bundles xml refused, not fetched over HTTPS: 'http://content.test"));
    EXPECT_EQ(server->asked.size(), 1u);  // no bundle was fetched
}

TEST_F(PlainHttpServerTest, AStoredCurrentCatalogueIsKeptWhenTheFetchIsRefused) {
    // Same version as the published catalogue but another size: 7 here, 51 for the served bundle.
    // The size found at the end therefore tells which of the two is in use.
    const std::string stored = R"(<root version="2.0.0.1"><bundle id="windows" size="7" hash="0123456789abcdef0123456789abcdef"/></root>)";
    Engine::Files::WriteAllText("bundles.xml", stored);
    PublishCatalogue({PublishBundle("windows", "served")});

    auto wait = loader.WaitBundlesInfo();
    Settle(wait);

    EXPECT_TRUE(wait.IsResolved());
    EXPECT_EQ(Engine::Files::ReadAllText("bundles.xml"), stored);
    EXPECT_EQ(loader.FindBundleSize("windows"), 7u);
}

}  // namespace
}  // namespace AppTesting
