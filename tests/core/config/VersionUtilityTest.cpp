/*
 * Pins the build's version constants and the utility that parses, packs and compares versions of
 * four numbers. A packed version gives two decimal digits to each number after the first, which
 * lets saved versions be compared as plain integers. By default comparisons leave out the fourth
 * number, and the checks against the running build do the same.
 */
#include "core/config/VersionUtility.h"

#include <gtest/gtest.h>

#include "core/config/Configs.h"

namespace {

using Quenzal::Configs;
using Quenzal::Utils::VersionUtility;
using VersionInfo = VersionUtility::VersionInfo;

TEST(ConfigsTest, BuildVersion) {
    EXPECT_EQ(Configs::ClientVerString(), "2.0.0.1");
    // Equal addresses show that repeated calls return the same string object and do not build a
    // new one.
    EXPECT_EQ(&Configs::ClientVerString(), &Configs::ClientVerString());
    EXPECT_EQ(Configs::ClientShortVerString(), "2.0.0");
    EXPECT_EQ(Configs::ClientUniqueVer, 2000001);
    EXPECT_EQ(Configs::TimeLink(), "serverData/timestamp");
    EXPECT_EQ(VersionUtility::FromConfigs(), VersionInfo(2, 0, 0, 1));
}

// A part that is not a number reads as 0 without stopping the parts after it, and spaces are
// ignored. With five parts the fourth is not taken: "3.14.2.7.9" ends in 0, not 7.
TEST(VersionUtilityTest, ParsingVersionTexts) {
    const struct {
        const char* text;
        VersionInfo expected;
        int unique;
    } cases[] = {
        {"3.14.2", {3, 14, 2, 0}, 3140200},
        {"3.14.2.7", {3, 14, 2, 7}, 3140207},
        {"3.14.2.7.9", {3, 14, 2, 0}, 3140200},
        {"3.x.1", {3, 0, 1, 0}, 3000100},
        {"", {0, 0, 0, 0}, 0},
        {" 3 .1", {3, 1, 0, 0}, 3010000},
    };
    for (const auto& c : cases) {
        const VersionInfo v = VersionUtility::FromVersionString(c.text);
        EXPECT_EQ(v, c.expected) << c.text;
        EXPECT_EQ(v.ToUniqueVersion(), c.unique) << c.text;
    }
}

TEST(VersionUtilityTest, UniqueVersionsAndComparisonsWithoutQa) {
    EXPECT_EQ(VersionInfo::FromUniqueVersion(3140207), VersionInfo(3, 14, 2, 7));
    // Only the second number is switched on, so the result is 14 x 10,000.
    EXPECT_EQ(VersionInfo(3, 14, 2, 7).ToUniqueVersion(false, true, false, false), 140000);
    const VersionInfo newer(2, 0, 0, 5), build(2, 0, 0, 1);
    EXPECT_FALSE(newer.IsMore(build));
    // The four flags bring in the last number, and only then does 5 against 1 count.
    EXPECT_TRUE(newer.IsMore(build, true, true, true, true));
    EXPECT_FALSE(newer > build);
    EXPECT_TRUE(VersionInfo(1, 9, 0, 0) < build);
}

TEST(VersionUtilityTest, SavesFromTheFutureOrThePast) {
    // The build packs to 2000001; 2000099 differs only in the last two digits, while 2000100
    // raises the third number.
    EXPECT_FALSE(VersionUtility::IsVersionFromFuture(2000099));
    EXPECT_TRUE(VersionUtility::IsVersionFromFuture(2000100));
    EXPECT_TRUE(VersionUtility::IsVersionFromPast(1999999));
    EXPECT_FALSE(VersionUtility::IsVersionFromPast(2000000));
    EXPECT_EQ(VersionUtility::FromAppVersion(), 3140000);  // the engine reports "3.14.0"
}

}  // namespace
