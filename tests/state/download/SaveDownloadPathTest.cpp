/*
 * Checks how a download path is joined from a prefix, an id and a save name, and which social ids
 * are accepted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "state/download/SaveDownloadPath.h"

namespace {

using Quenzal::State::IsValidFacebookId;
using Quenzal::State::SaveDownloadPath;

TEST(SaveDownloadPathTest, EverySegmentIsEscaped) {
    EXPECT_EQ(SaveDownloadPath("/savedata/getByFbId/", "1234", "states"), "/savedata/getByFbId/1234/states");
    // An escaped slash keeps the whole id in one segment, so its dots cannot climb the path.
    EXPECT_EQ(SaveDownloadPath("/savedata/getByAppleId/", "a/../b?c#d", "my save"),
              "/savedata/getByAppleId/a%2F..%2Fb%3Fc%23d/my%20save");
    // A blank name drops its segment, while an empty id gives no path.
    EXPECT_EQ(SaveDownloadPath("/savedata/getByFbId/", "1234", " "), "/savedata/getByFbId/1234");
    EXPECT_EQ(SaveDownloadPath("/savedata/getByFbId/", "", "states"), std::nullopt);
}

TEST(SaveDownloadPathTest, SocialIdsAreDigitsOnly) {
    EXPECT_TRUE(IsValidFacebookId("10223344556677"));
    // The last entry holds full-width digits, which are not ASCII digits.
    for (const char* bad : {"", "12a", "-1", "1 2", "12/..", "１２"}) EXPECT_FALSE(IsValidFacebookId(bad)) << bad;
}

}  // namespace
