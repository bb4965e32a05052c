/*
 * Exercises the star chest end to end: when it may be opened, which reward comes next, how the two
 * saved counters move and how saves from before 3.5.0 are converted. In each test the level and
 * chest definitions go in first, then the story state starts on a save text, and only then is the
 * controller asked. Reading the next reward changes nothing, while opening the chest spends the
 * stars and advances the count the next reward is chosen by. Most results are compared with the
 * saved chests element, so what is written out is tested along with what is held in memory.
 */
#include "state/chests/ChestsController.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "events/records/EconomyEvents.h"
#include "tests/state/StoryStateTest.h"
#include "tests/support/HeardEvents.h"

namespace StoryTesting {
namespace {

using Testing::HeardEvents;
using Velmoran::Game::Rewards::RewardType;
using Velmoran::State::ChestsController;

// Asks for the instance at each call, so no test keeps a reference across a restart of the state.
ChestsController& Chests() { return *ChestsController::Instance(); }

// A chest of 100 stars whose first and third chests give fixed rewards.
class ChestsControllerTest : public StoryStateTest {
protected:
    // Puts the chest element behind three levels in one zone. An empty string leaves the element
    // out altogether, which is a case of its own in the tests below.
    void UseChestDefs(const std::string& chest) {
        UseDefs(R"(<levels><level id="a"/><level id="b"/><level id="c"/></levels>
            <maps><map id="m"><zones><zone id="z"><level id="a"/><level id="b"/><level id="c"/></zone></zones></map></maps>)" +
                chest);
    }
    // Marks the first `completed` levels as completed by counting the parameter down: 2 gives a
    // and b COMPLETED and c ACTIVE.
    static std::string Progress(int completed) {
        std::string text = "<progress>";
        for (const char* id : {"a", "b", "c"})
            text += std::string("<levels_progress id=\"") + id + "\" state=\"" +
                    (completed-- > 0 ? "COMPLETED" : "ACTIVE") + "\" play_attempts=\"1\"/>";
        return text + R"(<player_progress current_map_id="m"/></progress>)";
    }
};

TEST_F(ChestsControllerTest, OpeningTakesTheRequiredStarsAndFixedRewardsComeFirst) {
    UseChestDefs(R"(<map_chests>
        <forced_reward index="1" reward_type="STARTUP_BOMB" count="1"/>
        <forced_reward index="3" reward_type="WITCH_HAT" count="2"/>
        <forced_reward index="3" reward_type="MAGIC_WAND" count="5"/>
        <random_reward reward_type="CURRENCY" count="100"/></map_chests>)");
    // 130 stars against a requirement of 100 leave 30 after an opening, so each round's 100 new
    // stars bring the count back to 130 and the next chest is earned again.
    StartOn(3140000, R"(<chests chest_stars_count="130" chests_count="0"/>)");
    // The element carries no req_stars, so 100 is the default requirement.
    EXPECT_EQ(Chests().StarsReq(), 100);
    EXPECT_TRUE(Chests().IsReadyToOpen());

    HeardEvents<Tovask::Events::StarsChest_CountChange> changes;
    std::vector<RewardType> given;
    for (int chest = 0; chest < 3; ++chest) {
        // The reward has to be read before the chest is applied, since it belongs to the chest
        // number one above the saved count: count 0 reads index 1. Chest 2 has no fixed reward and
        // falls to the random one; chest 3 has two, and the first listed is expected.
        given.push_back(Chests().GetNextReward().RewardType);
        Chests().ApplyRecievedChest();
        Chests().AddReceivedStars(100);
    }
    EXPECT_EQ(given, (std::vector<RewardType>{RewardType::STARTUP_BOMB, RewardType::CURRENCY, RewardType::WITCH_HAT}));
    // Three rounds with one record for the opening and one for the added stars.
    EXPECT_EQ(changes.records.size(), 6u);
    EXPECT_EQ(Saved("chests"), Text(R"(<chests chest_stars_count="130" chests_count="3"/>)"));
}

TEST_F(ChestsControllerTest, TheCountsStopAtTheTopOfTheirRange) {
    // A chest number that wrapped past INT_MAX would name the first of these.
    UseChestDefs(R"(<map_chests><forced_reward index="-2147483648" reward_type="WITCH_HAT" count="1"/>
        <random_reward reward_type="CURRENCY" count="100"/></map_chests>)");
    StartOn(3140000, R"(<chests chest_stars_count="2147483647" chests_count="2147483647"/>)");
    EXPECT_EQ(Chests().GetNextReward().RewardType, RewardType::CURRENCY);
    // Opening takes 100 from 2147483647, leaving 2147483547, so the INT_MAX stars added next would
    // overflow a plain int sum; the count must end at the top instead.
    Chests().ApplyRecievedChest();
    Chests().AddReceivedStars(INT_MAX);
    EXPECT_EQ(Saved("chests"), Text(R"(<chests chest_stars_count="2147483647" chests_count="2147483647"/>)"));
}

TEST_F(ChestsControllerTest, WithoutItsElementTheChestAsksNothingAndGivesALife) {
    UseChestDefs("");
    Start();
    EXPECT_EQ(Chests().StarsReq(), 0);
    const auto reward = Chests().GetNextReward();
    EXPECT_EQ(reward.RewardType, RewardType::LIVE);
    EXPECT_EQ(reward.Count, 1);
    // Chest numbers start at 1, so the fallback's index of -1 can never be mistaken for a fixed
    // reward.
    EXPECT_EQ(reward.Index, -1);
}

// A chest that is not earned stays shut: no stars taken, none counted,
// nothing announced; without its element no chest is ever earned.
TEST_F(ChestsControllerTest, OnlyAnEarnedChestOpens) {
    struct Case {
        std::string chest;
        int stars;
        bool opens;
        std::string after;
    };
    // Without the element the requirement reads as 0, yet 5 stars must not open anything: a
    // requirement of 0 does not count as met. With 3 required, 2 stars fall short, 3 are just
    // enough and 4 leave 1 over.
    const std::vector<Case> cases{
        {"", 0, false, R"(<chests chest_stars_count="0" chests_count="0"/>)"},
        {"", 5, false, R"(<chests chest_stars_count="5" chests_count="0"/>)"},
        {R"(<map_chests req_stars="3"/>)", 2, false, R"(<chests chest_stars_count="2" chests_count="0"/>)"},
        {R"(<map_chests req_stars="3"/>)", 3, true, R"(<chests chest_stars_count="0" chests_count="1"/>)"},
        {R"(<map_chests req_stars="3"/>)", 4, true, R"(<chests chest_stars_count="1" chests_count="1"/>)"},
    };
    for (const Case& c : cases) {
        UseChestDefs(c.chest);
        StartOn(3140000, "<chests chest_stars_count=\"" + std::to_string(c.stars) + "\" chests_count=\"0\"/>");
        // Saving here makes the last comparison independent of whether a refused opening writes
        // anything.
        Quenzal::State::GameState::Instance()->Save();
        HeardEvents<Tovask::Events::StarsChest_CountChange> changes;
        EXPECT_EQ(Chests().IsReadyToOpen(), c.opens) << c.chest << " " << c.stars;
        EXPECT_EQ(Chests().ApplyRecievedChest(), c.opens) << c.chest << " " << c.stars;
        EXPECT_EQ(changes.records.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(Saved("chests"), Text(c.after)) << c.chest << " " << c.stars;
    }
}

// Up to 3.4.x the opened chests are counted again from the completed levels.
TEST_F(ChestsControllerTest, OldSavesRecountTheirChestsNeverBelowZero) {
    struct Case {
        int version, completed, reqStars;
        std::string saved, expected;
    };
    // 3049999 and 3050000 lie on either side of the version limit. In the first row 3 completed
    // levels less the 1 star still held make 2 opened chests at 1 star each. In the second no
    // completed level counts, so 0 less 2 stars would be -2 and is held at 0.
    const std::vector<Case> cases{
        {3049999, 3, 1, R"(<chests chest_stars_count="1" chests_count="0"/>)",
         R"(<chests chest_stars_count="1" chests_count="2"/>)"},
        // No progress read before 3.0.0: the difference would be negative.
        {2999999, 3, 1, R"(<chests chest_stars_count="2" chests_count="1"/>)",
         R"(<chests chest_stars_count="2" chests_count="0"/>)"},
        // A rule of 0 stars per chest leaves the count as it is.
        {3049999, 3, 0, R"(<chests chest_stars_count="0" chests_count="1"/>)",
         R"(<chests chest_stars_count="0" chests_count="1"/>)"},
        {3050000, 3, 1, R"(<chests chest_stars_count="1" chests_count="0"/>)",
         R"(<chests chest_stars_count="1" chests_count="0"/>)"},
    };
    for (const Case& c : cases) {
        UseChestDefs("<map_chests req_stars=\"" + std::to_string(c.reqStars) + "\"/>");
        StartOn(c.version, Progress(c.completed) + c.saved);
        // The recount happens during the start, with no call to the chest controller; saving again
        // brings its result to where it can be compared.
        Quenzal::State::GameState::Instance()->Save();
        EXPECT_EQ(Saved("chests"), Text(c.expected)) << c.version << " " << c.reqStars;
    }
}

}  // namespace
}  // namespace StoryTesting
