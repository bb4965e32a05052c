/*
 * Checks the addresses and names that content requests are built from: the platform segment, the
 * version used in each kind of address, the names of tags and tiers, and that repeated calls
 * return the same stored string.
 */
#include <gtest/gtest.h>

#include "app/content/NetUtils.h"
#include "tests/support/EngineTest.h"

namespace AppTesting {
namespace {

using Engine::RuntimePlatform;
using Quenzal::Utils::BundlesType;
using Quenzal::Utils::NetBundleTags;
using Quenzal::Utils::NetUtils;

// Client addresses lie in the running engine's content folder.
using NetUtilsTest = Testing::EngineTest;

// Player and editor of one system share a segment. Linux has none of its own and gets "UNK", which
// is why that appears in the addresses expected below.
TEST_F(NetUtilsTest, PlatformSegmentPerPlatform) {
    const std::pair<RuntimePlatform, const char*> cases[] = {
        {RuntimePlatform::OSXEditor, "MAC"},     {RuntimePlatform::OSXPlayer, "MAC"},
        {RuntimePlatform::WindowsPlayer, "WIN"}, {RuntimePlatform::WindowsEditor, "WIN"},
        {RuntimePlatform::IPhonePlayer, "IOS"},  {RuntimePlatform::Android, "ANDROID"},
        {RuntimePlatform::WebGLPlayer, "WEBGL"}, {RuntimePlatform::LinuxPlayer, "UNK"},
        {RuntimePlatform::LinuxEditor, "UNK"},
    };
    for (const auto& [platform, segment] : cases) EXPECT_EQ(NetUtils::PlatformPrefix(platform), segment);
}

// The base is empty, so addresses are bare paths; this build runs as a Linux player.
TEST_F(NetUtilsTest, BundleAddressesUseTheFullVersionAndConfigurationAddressesTheShortOne) {
    EXPECT_EQ(NetUtils::GetBundlesLink(BundlesType::LD), "/bundles/2.0.0.1/UNK/LD/bundles.xml");
    EXPECT_EQ(NetUtils::GetCdnURLByBundleName(BundlesType::HD, "windows"), "/bundles/2.0.0.1/UNK/HD/windows");
    EXPECT_EQ(NetUtils::VersionLink(), "/configs/2.0.0/UNK/version.xml");
    EXPECT_EQ(NetUtils::SalesLink(), "/configs/2.0.0/UNK/sale.xml");
    EXPECT_EQ(NetUtils::GetDefaultDefsLink(), "/configs/2.0.0/UNK/defs.xml");
    EXPECT_EQ(NetUtils::GetLocaleLink(Engine::SystemLanguage::Russian), "/locales/2.0.0/UNK/localeRussian.xml");
    // Only the ending is compared, because the start depends on the engine's content folder. This
    // address has neither version nor platform.
    EXPECT_TRUE(NetUtils::GetClientURLByBundleName(BundlesType::LD, "windows").ends_with("/bundles/LD/windows"));
}

TEST_F(NetUtilsTest, AddressesAndNamesAreBuiltOnceAndKept) {
    const std::string& first = NetUtils::GetLocaleFilename(Engine::SystemLanguage::English);
    EXPECT_EQ(first, "localeEnglish.xml");
    // Comparing addresses rather than text proves that the second call returns the very same
    // string object, so a reference obtained earlier still refers to it.
    EXPECT_EQ(&NetUtils::GetLocaleFilename(Engine::SystemLanguage::English), &first);
    EXPECT_EQ(&NetUtils::GetCdnURLByBundleName(BundlesType::LD, "a"), &NetUtils::GetCdnURLByBundleName(BundlesType::LD, "a"));
    // The same name in another tier must give another address, so the tier has to be part of what
    // a stored address is looked up by.
    EXPECT_NE(NetUtils::GetCdnURLByBundleName(BundlesType::LD, "a"), NetUtils::GetCdnURLByBundleName(BundlesType::SD, "a"));
    EXPECT_EQ(&NetUtils::ManifestLink(), &NetUtils::ManifestLink());
}

TEST_F(NetUtilsTest, TagAndTierNamesAreTheirEnumeratorNames) {
    EXPECT_EQ(NetUtils::GetBundleTagStr(NetBundleTags::extra_map_food_court), "extra_map_food_court");
    EXPECT_EQ(NetUtils::GetBundleTagStr(NetBundleTags::startup), "startup");
    // None is turned into text like the other tiers, not into an empty string.
    EXPECT_EQ(NetUtils::GetBundlesTypeStr(BundlesType::None), "None");
    EXPECT_EQ(NetUtils::GetBundlesTypeStr(BundlesType::SD), "SD");
}

}  // namespace
}  // namespace AppTesting
