/*
 * Checks how the cache cleaner finds the cache folder, which bundles it regards as required, and
 * what a cleaning run deletes and records. The tests lay out folders as name/hash/__data under the
 * cache directory, start the cleaning routine, and then look at the disk, the stored version and
 * the log. The routine is either started directly or through TryCleanCache, which does nothing
 * while remote content is off.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/content/CacheCleanUtility.h"
#include "app/content/ContentBundles.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "tests/core/logging/LoggingTest.h"

namespace AppTesting {
namespace {

namespace fs = std::filesystem;
using Engine::RuntimePlatform;
using Quenzal::Utils::AssetBundleInfo;
using Quenzal::Utils::BundleCache;
using Quenzal::Utils::CacheCleanUtility;
using Quenzal::Utils::Hash128;

// The parent folders are made first because an output stream does not create them. The temporary
// stream closes with the statement, so the text is on disk on return.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

AssetBundleInfo Entry(const std::string& name, const Hash128& hash) {
    AssetBundleInfo entry;
    entry.Name = name;
    entry.Hash = hash;
    return entry;
}

class CacheCleanUtilityTest : public Testing::LoggingTest {
protected:
    // The body runs after the member initializers, so the cleaner component already exists when it
    // is passed on.
    CacheCleanUtilityTest() { Quenzal::Utils::AddContentBundles(cleaner); }
    CacheCleanUtility& cleaner = Engine::GameObject::Create("[CacheCleanUtility]")->AddComponent<CacheCleanUtility>();
    // Must stay above the cache, which is built from it. The cache gets no content client, so
    // these tests work from files on disk alone.
    fs::path cacheDir = dataDir() / "BundleCache";
    BundleCache cache{cacheDir, nullptr};
};

TEST_F(CacheCleanUtilityTest, WithRemoteContentOffNothingIsCleanedAndNoVersionWritten) {
    // A folder no listed bundle needs: a cleaning run would delete it, so its survival shows that
    // none took place.
    WriteFile(cacheDir / "old" / "x" / "__data", "stale");
    auto routine = cleaner.TryCleanCache({Entry("a", Hash128::Of("a"))}, cache);
    Frames(3);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(Engine::Prefs::HasKey("last_installed_version"));
    EXPECT_TRUE(fs::exists(cacheDir / "old"));
    EXPECT_FALSE(cleaner.IsCacheCleanRequired(cache));
}

TEST_F(CacheCleanUtilityTest, TheCacheFolderIsKnownOnPhonesAndEditorsButNotOnLinux) {
    EXPECT_EQ(CacheCleanUtility::FindCacheDirectory(RuntimePlatform::Android, cache), cacheDir);
    EXPECT_EQ(CacheCleanUtility::FindCacheDirectory(RuntimePlatform::OSXEditor, cache), cacheDir);
    // The iPhone folder is not the cache's own: it lies in "Library" next to the data folder, one
    // level up.
    EXPECT_EQ(CacheCleanUtility::FindCacheDirectory(RuntimePlatform::IPhonePlayer, cache),
              dataDir().parent_path() / "Library" / "BundleCache");
    EXPECT_EQ(CacheCleanUtility::FindCacheDirectory(RuntimePlatform::LinuxPlayer, cache), std::nullopt);
    EXPECT_EQ(CacheCleanUtility::FindCacheDirectory(RuntimePlatform::LinuxEditor, cache), std::nullopt);
    EXPECT_EQ(CacheCleanUtility::FindCacheDirectory(RuntimePlatform::WebGLPlayer, cache), std::nullopt);

    EXPECT_EQ(CacheCleanUtility::GetUpperDirectory("/data/app/files"), "/data/app");
    // The path is cut at its last slash. Here that is the first character, so nothing is left, the
    // same result as for a path without a slash.
    EXPECT_EQ(CacheCleanUtility::GetUpperDirectory("/files"), "");
    EXPECT_EQ(CacheCleanUtility::GetUpperDirectory("files"), "");
}

// The first entry wins: "a" keeps the hash of "1", the later one is dropped, and the order of the
// list is kept.
TEST_F(CacheCleanUtilityTest, ABundleListedTwiceIsRequiredOnce) {
    auto bundles = CacheCleanUtility::FindRequiredBundles(
        {Entry("a", Hash128::Of("1")), Entry("b", Hash128::Of("2")), Entry("a", Hash128::Of("3"))});
    ASSERT_EQ(bundles.size(), 2u);
    EXPECT_EQ(bundles[0], std::make_pair(std::string("a"), Hash128::Of("1")));
    EXPECT_EQ(bundles[1].first, "b");
}

TEST_F(CacheCleanUtilityTest, AnAbsentCacheOnlyMarksTheVersion) {
    // No frames are run, so with no cache folder the routine must reach its end, version included,
    // within StartRoutine.
    cleaner.StartRoutine(cleaner.DoCleanProgress(cacheDir, {}, cache));
    EXPECT_EQ(Engine::Prefs::GetString("last_installed_version"), "2.0.0.1");
    EXPECT_TRUE(LoggedContaining("CacheCleanUtility: Cache is not found in"));
    EXPECT_TRUE(LoggedContaining("CacheCleanUtility: LastInstalledVersion now is \"2.0.0.1\""));
}

TEST_F(CacheCleanUtilityTest, UnusedFoldersAreDeletedTheListedBundlesKeptAndLinksNeverFollowed) {
    const std::string bundle = R"(<bundle><asset name="a">text</asset></bundle>)";
    // The hash has to be that of the real bytes, since the cleaner loads the listed bundle to
    // check it.
    const Hash128 hash = Hash128::Of(bundle);
    WriteFile(cacheDir / "keep" / hash.ToString() / "__data", bundle);
    WriteFile(cacheDir / "old" / "x" / "__data", "stale");
    const fs::path outside = dataDir() / "outside";
    WriteFile(outside / "precious", "mine");
    // If the cleaner followed this link while deleting, it would remove "precious", which lies
    // outside the cache.
    fs::create_directory_symlink(outside, cacheDir / "link");

    cleaner.StartRoutine(cleaner.DoCleanProgress(cacheDir, {{"keep", hash}}, cache));
    Frames(3);

    EXPECT_TRUE(fs::exists(cacheDir / "keep" / hash.ToString() / "__data"));
    EXPECT_FALSE(fs::exists(cacheDir / "keep" / "__lock"));  // the check unloaded it again
    EXPECT_FALSE(fs::exists(cacheDir / "old"));
    EXPECT_TRUE(fs::is_symlink(cacheDir / "link"));
    EXPECT_TRUE(fs::exists(outside / "precious"));
    EXPECT_EQ(Engine::Prefs::GetString("last_installed_version"), "2.0.0.1");
    // The total of 2 is "keep" and "old"; the link is not counted as a directory.
    EXPECT_TRUE(LoggedContaining("CacheCleanUtility: Bundles: 1, Directories: total: 2, required: 1, unused: 1"));
    EXPECT_TRUE(LoggedContaining("CacheCleanUtility: Successfully delete 1 directories."));
}

}  // namespace
}  // namespace AppTesting
