/*
 * Checks which bundle names are accepted as plain, using one list that must pass and one that must
 * fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/content/BundleName.h"

namespace AppTesting {
namespace {

TEST(BundleNameTest, OnlyPlainNamesPass) {
    for (const std::string& name : std::vector<std::string>{"windows", "windows_startup", "a.b-c_1", "HD2"})
        EXPECT_TRUE(Quenzal::Utils::IsPlainBundleName(name)) << name;
    // A single dot inside a name passes, as in "a.b-c_1", but "a..b" fails; 129 characters is too
    // long.
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "../cache", "a/b", "a\\b", "a..b", "/etc", "a b", "caf\xC3\xA9",
                                   "a:b", std::string(129, 'a')})
        EXPECT_FALSE(Quenzal::Utils::IsPlainBundleName(name)) << name;
}

}  // namespace
}  // namespace AppTesting
