/*
 * Checks what event records do with the values they are built from: whether a delay is clamped,
 * whether a list is copied and whether a definition is referred to. The records are built
 * directly, without the bus or the engine.
 */
#include <vector>

#include <gtest/gtest.h>

#include "events/records/BoardEvents.h"
#include "events/records/EconomyEvents.h"
#include "events/records/LevelEvents.h"
#include "events/records/SceneEvents.h"
#include "events/records/StateEvents.h"
#include "events/records/WindowEvents.h"
#include "common/PowerupsComboKind.h"
#include "state/defs/story/TaskInfo.h"

namespace Testing {
namespace {

using Velmoran::Game::Match::PowerupKind;
using Velmoran::Game::Match::PowerupsComboKind;
using Velmoran::State::Common::PositionInfo;

// --- Delays ---------------------------------------------------------------------

struct DelayCase {
    float given;
    float stored;
};

class PowerupDelayTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(PowerupDelayTest, PowerupRecordsNeverStoreANegativeDelay) {
    const DelayCase c = GetParam();
    Tovask::Events::Level_PowerupActivated single(PowerupKind::LAMP, PositionInfo(2, 3), c.given);
    Tovask::Events::Level_PowerupsComboActivated combo(PowerupsComboKind::LAMP_BAT, PositionInfo(2, 3), c.given);

    EXPECT_FLOAT_EQ(single.Delay, c.stored);
    EXPECT_FLOAT_EQ(combo.Delay, c.stored);
    EXPECT_EQ(single.Pos, PositionInfo(2, 3));
}

// One case on each side of zero and one at zero: -0.2 is stored as 0, while 0 and 0.3 are kept.
INSTANTIATE_TEST_SUITE_P(Delays, PowerupDelayTest,
                         ::testing::Values(DelayCase{-0.2f, 0.0f}, DelayCase{0.0f, 0.0f}, DelayCase{0.3f, 0.3f}));

// Unlike the powerup records, this one does no clamping, so a negative delay reaches its reader.
TEST(ItemMatchedTest, KeepsItsDelayAsGiven) {
    Tovask::Events::Level_ItemMatched matched{"red", PositionInfo(0, 0), -0.5f};
    EXPECT_FLOAT_EQ(matched.Delay, -0.5f);
}

// --- Owned lists ------------------------------------------------------------------

TEST(LoadingStartedTest, OwnsACopyOfTheTagsItWasGiven) {
    using Quenzal::Utils::NetBundleTags;
    std::vector<NetBundleTags> tags{NetBundleTags::startup, NetBundleTags::extra_map};
    Quenzal::Events::Loading_Started started(tags);
    // Emptying the caller's list after construction would show in the record if it only referred
    // to that list.
    tags.clear();

    EXPECT_EQ(started.Tags, (std::vector<NetBundleTags>{NetBundleTags::startup, NetBundleTags::extra_map}));
    // A single tag may be given instead of a list and becomes a list of one.
    EXPECT_EQ(Quenzal::Events::Loading_Started(NetBundleTags::post_startup).Tags,
              std::vector<NetBundleTags>{NetBundleTags::post_startup});
}

// --- Shared definitions -------------------------------------------------------------

TEST(TaskRecordsTest, CarryTheDefinitionsOwnTaskThroughEveryCopy) {
    // Must outlive the records below, since they refer to its element and hold no task of their
    // own.
    const std::vector<Velmoran::State::TaskInfo> definitions{Velmoran::State::TaskInfo("task_01")};
    const Tovask::Events::OnTaskComplete fired{definitions.front()};
    const Tovask::Events::OnTaskComplete delivered = fired;  // as each dispatch copies it

    // Compares addresses because a copied task would have the same Id and pass a comparison by
    // value.
    EXPECT_EQ(&delivered.taskInfo, &definitions.front());
    EXPECT_EQ(Tovask::Events::OnShowNewTask{definitions.front()}.taskInfo.Id, "task_01");
}

}  // namespace
}  // namespace Testing
