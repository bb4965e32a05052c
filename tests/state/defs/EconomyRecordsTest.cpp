/*
 * Checks the loading of boosters, map chests and daily tasks, mainly what each record holds when
 * attributes are missing or unreadable. Each test loads a snippet through LoadRecord and compares
 * the fields. None of these inputs stops the load: gaps and bad values turn into defaults.
 */
#include <gtest/gtest.h>

#include "state/defs/economy/BoosterInfo.h"
#include "state/defs/economy/ChestInfo.h"
#include "state/defs/economy/DailyTasksDefs.h"
#include "tests/state/defs/XmlText.h"

namespace {

using Velmoran::Game::Rewards::RewardType;
using Velmoran::State::BoosterInfo;
using Velmoran::State::ChestInfo;
using Velmoran::State::DailyTasksDefs;

TEST(EconomyRecordsTest, ABoosterWithoutItsAttributesGivesNothingAndCostsNothing) {
    const auto plain = Testing::LoadRecord<BoosterInfo>(R"(<booster id="witch_hat"/>)");
    // -1 marks a missing start_count, so it stays distinct from an explicit 0.
    EXPECT_EQ(plain.StartCount, -1);
    EXPECT_TRUE(plain.StartUnlimitedTime.IsZero());
    EXPECT_TRUE(plain.Price.IsZero());

    const auto full = Testing::LoadRecord<BoosterInfo>(R"(<booster id="startup_bomb" start_count="3">
        <start_unlimited_time time="900000"/><price softCurrency="0" hardCurrency="300"/></booster>)");
    EXPECT_EQ(full.StartCount, 3);
    // Milliseconds again: 900000 is 15 minutes.
    EXPECT_EQ(full.StartUnlimitedTime.MsLong(), 900000);
    EXPECT_EQ(full.Price.HardCurrency(), 300);
}

TEST(EconomyRecordsTest, TheChestNeedsAHundredStarsUnlessItSaysAndItsRewardsKeepTheirDefaults) {
    // The forced reward is complete. The random ones have an unknown type in one and a count that
    // is not a number in the other.
    const auto chest = Testing::LoadRecord<ChestInfo>(R"(<map_chests>
        <forced_reward index="2" reward_type="WITCH_HAT" count="3"/>
        <random_reward reward_type="no_such_reward"/><random_reward count="x"/></map_chests>)");
    EXPECT_EQ(chest.ReqStars, 100);
    ASSERT_EQ(chest.ForcedRewards.size(), 1u);
    EXPECT_EQ(chest.ForcedRewards[0].Index, 2);
    EXPECT_EQ(chest.ForcedRewards[0].RewardType, RewardType::WITCH_HAT);
    ASSERT_EQ(chest.RandomRewards.size(), 2u);
    // Both rewards end up the same: the unknown type falls back to LIVE, and the unreadable count
    // falls back to 1, not 0.
    for (const auto& reward : chest.RandomRewards) {
        EXPECT_EQ(reward.Index, -1);
        EXPECT_EQ(reward.RewardType, RewardType::LIVE);
        EXPECT_EQ(reward.Count, 1);
    }
}

TEST(EconomyRecordsTest, DailyTasksKnowTheirPlaceInTheChainTheirGoalsAndTheirPack) {
    const auto defs = Testing::LoadRecord<DailyTasksDefs>(R"(<daily_tasks>
        <chain><task title_loc_key="a"><goals><item id="apple" value="25"/><item id="BOMB"/></goals>
          <rewards><reward reward_type="CURRENCY" count="50"/><reward reward_type="STARTUP_LAMP"/></rewards></task>
          <task/></chain><chain/></daily_tasks>)");
    // The snippet gives no such value, so this is the default.
    EXPECT_EQ(defs.EndGameModificator, 3);
    EXPECT_TRUE(defs.ShowCondition.IsEmpty());
    ASSERT_EQ(defs.DailyChains.size(), 2u);
    const auto& tasks = defs.DailyChains[0].Tasks;
    ASSERT_EQ(tasks.size(), 2u);
    // The step is the task's position in its chain, counted from 0, and even a task without
    // content gets one.
    EXPECT_EQ(tasks[1].StepIndex, 1);
    ASSERT_EQ(tasks[0].Goals.size(), 2u);
    EXPECT_EQ(tasks[0].Goals[0].count, 25);
    // A goal without a value is kept with a count of 0.
    EXPECT_EQ(tasks[0].Goals[1].count, 0);
    ASSERT_EQ(tasks[0].RewardPack.Rewards.size(), 2u);
    EXPECT_EQ(tasks[0].RewardPack.Rewards[1].RewardType, RewardType::STARTUP_LAMP);
    EXPECT_TRUE(tasks[1].RewardPack.Rewards.empty());
    // An empty chain stays in the list, so the positions of the chains match the document.
    EXPECT_TRUE(defs.DailyChains[1].Tasks.empty());
}

}  // namespace
