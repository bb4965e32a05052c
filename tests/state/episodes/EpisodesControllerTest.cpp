/*
 * Checks how the stars put into tasks fill the episodes one after another, and what completing an
 * episode pays, reports and saves. The definitions have to be set before a start; the start then
 * loads the completed episodes and the stars from a save text. The current episode and its
 * progress follow from these two, and TryCompleteEpisode() moves on by one episode when the
 * current one is full.
 */
#include "state/episodes/EpisodesController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "tests/state/StoryStateTest.h"

namespace StoryTesting {
namespace {


using Velmoran::State::EpisodesController;
using Velmoran::State::Outlet;
using Velmoran::State::RewardPackItemInfo;

// Asks for the instance at every call, so no reference is held across a restart.
EpisodesController& Episodes() { return *EpisodesController::Instance(); }

// Records the finished episodes for as long as it lives. The outlet holds a plain pointer, so the
// destructor has to clear it before the object is gone. Only one may exist at a time, as the
// second would take the first one's place.
class StagesHeard : public Velmoran::State::IAnalytics {
public:
    StagesHeard() { Outlet<IAnalytics>::Set(this); }
    ~StagesHeard() override { Outlet<IAnalytics>::Set(nullptr); }
    void GoldFlow(int, std::string_view) override {}
    // The view is copied into a string, since its text may not outlive the call.
    void MetagameStageEnded(std::string_view episodeId) override { stages.emplace_back(episodeId); }
    std::vector<std::string> stages;
};

// Episodes A, B and C need 10, 20 and 30 stars, each beyond the ones before
// it; the stars put into tasks all sit in one task's record.
class EpisodesControllerTest : public StoryStateTest {
protected:
    // Added up, A is full at 10 stars, B at 30 and C at 60.
    void SetUp() override {
        UseDefs(kOneLevelMap + R"(<tasks><task id="big" req_stars="100"/></tasks>
            <episodes_rewards>
              <episode id="A" req_stars="10"><rewards><reward reward_type="CURRENCY" count="100"/></rewards></episode>
              <episode id="B" req_stars="20"><rewards><reward reward_type="CURRENCY" count="200"/></rewards></episode>
              <episode id="C" req_stars="30"><rewards><reward reward_type="CURRENCY" count="300"/></rewards></episode>
            </episodes_rewards>)");
    }
    static void StartWith(const std::string& completed, int stars) {
        StartOn(3140000, "<tasks><reward_received id=\"big\" state=\"CLOSED\" stars=\"" + std::to_string(stars) +
                             "\"/></tasks><episodes>" + completed + "</episodes>");
    }
};

// The second argument lets a row save an episode that is listed but not completed.
std::string Done(const char* id, const char* value = "True") {
    return std::string("<completed_episodes id=\"") + id + "\" value=\"" + value + "\"/>";
}

// One saved situation and what it must give. The current episode is nullopt once all are
// completed, and the progress then stays at 1.
struct ProgressCase {
    const char* name;
    std::string completed;
    int stars;
    std::optional<std::string> current;
    float progress;
    int packCount;  // the completed episode's first reward, 0 when none completes
};

TEST_F(EpisodesControllerTest, EachEpisodeFillsWithItsOwnStarsAndCompletesWhenFull) {
    // The stars of completed episodes are taken off first. With A done, 25 stars leave 15 of B's
    // 20, which is 0.75; with A and B done, 45 leave 15 of C's 30, which is 0.5.
    const std::vector<ProgressCase> cases{
        {"A begun", "", 4, "A", 0.4f, 0},
        {"A full", "", 10, "A", 1, 100},
        {"B empty after A", Done("A"), 10, "B", 0, 0},
        {"B three quarters", Done("A"), 25, "B", 0.75f, 0},
        {"A saved as not completed", Done("A", "False"), 10, "A", 1, 100},
        // The last episode counts its own stars too, not all stars ever put in.
        {"C empty after B", Done("A") + Done("B"), 30, "C", 0, 0},
        {"C half", Done("A") + Done("B"), 45, "C", 0.5f, 0},
        {"C full", Done("A") + Done("B"), 60, "C", 1, 300},
        {"all completed", Done("A") + Done("B") + Done("C"), 60, std::nullopt, 1, 0},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from its own save, so no completed episode carries over from the row
        // before.
        StartWith(c.completed, c.stars);
        StagesHeard heard;
        // The id and the progress are read before the attempt below, because completing moves on
        // to the next episode.
        EXPECT_EQ(Episodes().GetCurEpisodeId(), c.current);
        EXPECT_FLOAT_EQ(Episodes().GetPercentProgress(), c.progress);
        const RewardPackItemInfo* pack = nullptr;
        EXPECT_EQ(Episodes().TryCompleteEpisode(pack), c.packCount > 0);
        if (c.packCount == 0) {
            // A refused attempt must leave the caller's pointer null and report no stage.
            EXPECT_EQ(pack, nullptr);
            EXPECT_TRUE(heard.stages.empty());
            continue;
        }
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->Rewards.at(0).Count, c.packCount);
        EXPECT_EQ(heard.stages, std::vector<std::string>{*c.current});
        EXPECT_TRUE(Episodes().IsCompleted(*c.current));
    }
}

TEST_F(EpisodesControllerTest, ACompletedEpisodeIsSavedAndOnlyOneCompletesPerCall) {
    // Thirty stars fill both A and B, yet the first call may complete only A. B then stands at 20
    // of 20.
    StartWith("", 30);
    const RewardPackItemInfo* pack = nullptr;
    EXPECT_TRUE(Episodes().TryCompleteEpisode(pack));
    EXPECT_EQ(Saved("episodes"), Text(R"(<episodes><completed_episodes id="A" value="True"/></episodes>)"));
    EXPECT_EQ(Episodes().GetCurEpisodeId(), "B");
    EXPECT_FLOAT_EQ(Episodes().GetPercentProgress(), 1);
    // A restart without a save text reads back what the completion wrote, so A must not be paid
    // again.
    Start();
    EXPECT_TRUE(Episodes().IsCompleted("A"));
    EXPECT_TRUE(Episodes().TryCompleteEpisode(pack));
    EXPECT_EQ(Episodes().GetCurEpisodeId(), "C");
    // A and B together use up all 30 stars, which leaves C with none.
    EXPECT_FLOAT_EQ(Episodes().GetPercentProgress(), 0);
}

TEST_F(EpisodesControllerTest, AnEpisodeThatNeedsNoStarsIsFullWithoutDividing) {
    // With a requirement of 0 the usual quotient would be 0 / 0, which is NaN and would never
    // compare as full.
    UseDefs(kOneLevelMap + R"(<episodes_rewards>
        <episode id="free" req_stars="0"><rewards><reward reward_type="CURRENCY" count="5"/></rewards></episode>
        </episodes_rewards>)");
    StartOn(3140000, "");
    EXPECT_FLOAT_EQ(Episodes().GetPercentProgress(), 1);
    const RewardPackItemInfo* pack = nullptr;
    EXPECT_TRUE(Episodes().TryCompleteEpisode(pack));
}

TEST_F(EpisodesControllerTest, AnEntryWithoutIdIsDroppedAndABadValueIsFalse) {
    // The entry without an id is dropped with one error. The value "yes" does not count as true,
    // although pugixml's own as_bool() would accept it, so A is still the current episode.
    StartWith(R"(<completed_episodes value="True"/><completed_episodes id="A" value="yes"/>)", 0);
    EXPECT_EQ(ErrorsLogged("dropped"), 1u);
    EXPECT_EQ(Episodes().GetCurEpisodeId(), "A");
}

}  // namespace
}  // namespace StoryTesting
