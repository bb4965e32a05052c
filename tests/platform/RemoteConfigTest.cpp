/*
 * Checks a store of integer settings and the listeners told of its updates. The state is not tied
 * to an object, so the fixture resets it before and after each test.
 */
#include "platform/RemoteConfig.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::RemoteConfig::Reset(); }
    void TearDown() override { Engine::RemoteConfig::Reset(); }
};

TEST_F(RemoteConfigTest, ValuesByKeyWithDefaults) {
    namespace RC = Engine::RemoteConfig;
    EXPECT_FALSE(RC::HasKey("witch_cinema"));
    EXPECT_EQ(RC::GetInt("witch_cinema", 7), 7);
    EXPECT_FALSE(RC::ValuesFromServer());

    RC::SetValues({{"witch_cinema", 2}});
    EXPECT_TRUE(RC::HasKey("witch_cinema"));
    EXPECT_EQ(RC::GetInt("witch_cinema", 7), 2);
    EXPECT_TRUE(RC::ValuesFromServer());

    // A new set replaces the old one rather than merging, so the earlier key goes. The false marks
    // these values as not from the server.
    RC::SetValues({{"unlimited_lives_offer", 1}}, false);
    EXPECT_FALSE(RC::HasKey("witch_cinema"));
    EXPECT_FALSE(RC::ValuesFromServer());
    RC::SetInt("witch_cinema", -1);
    EXPECT_EQ(RC::GetInt("witch_cinema"), -1);
}

TEST_F(RemoteConfigTest, UpdatedNotifiesListenersInOrderUntilRemoved) {
    namespace RC = Engine::RemoteConfig;
    std::vector<int> calls;
    const int first = RC::AddUpdatedListener([&] { calls.push_back(1); });
    RC::AddUpdatedListener([&] { calls.push_back(2); });
    RC::FireUpdated();
    RC::RemoveUpdatedListener(first);
    RC::FireUpdated();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(RemoteConfigTest, ListenerRemovedDuringUpdateIsNotCalled) {
    namespace RC = Engine::RemoteConfig;
    int secondCalls = 0;
    // Declared ahead and captured by reference: the removing listener must be added first to run
    // first, before the other's id exists.
    int second = 0;
    RC::AddUpdatedListener([&] { RC::RemoveUpdatedListener(second); });
    second = RC::AddUpdatedListener([&] { ++secondCalls; });
    RC::FireUpdated();
    EXPECT_EQ(secondCalls, 0);
}

}  // namespace
