/*
 * Tests the gift for players who stay away: a timer restarted at each map start, whose whole
 * interval must pass before the next one for the gift to be due. The definitions set the interval
 * and the condition, the save sets the level and the timer, and MapStart plays the check and the
 * rescheduling in their required order. The second test reads the timer from a save and looks at
 * what is written back.
 */
#include "state/welcomeback/WelcomeBackController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/state/StoryStateTest.h"

namespace StoryTesting {
namespace {

using Velmoran::State::WelcomeBackController;

WelcomeBackController& WelcomeBack() { return *WelcomeBackController::Instance(); }

// A gift of 200 coins after three days away, once level "a" is completed.
class WelcomeBackControllerTest : public StoryStateTest {
protected:
    // The interval is the whole attribute as text, so an empty string leaves the attribute out
    // altogether, which is a case of its own.
    void UseWelcomeDefs(const std::string& interval) {
        UseDefs(R"(<levels><level id="a"/><level id="b"/></levels>
            <maps><map id="m"><zones><zone id="z"><level id="a"/><level id="b"/></zone></zones></map></maps>
            <common><level_rewards/><fortune_wheel/><piggy_bank/><win_streak/><difficulty_adjustment/><welcome_back )" + interval + R"(><reward_pack><reward reward_type="CURRENCY" count="200"/></reward_pack>
              <condition><level_condition id="a" state="COMPLETED"/></condition></welcome_back></common>)");
    }
    // The level's state decides whether the gift's condition holds. The text in welcome is put
    // behind the progress element and brings a saved timer.
    static void StartWith(bool completed, const std::string& welcome = "") {
        StartOn(3140000, std::string(R"(<progress><levels_progress id="a" state=")") +
                             (completed ? "COMPLETED" : "ACTIVE") +
                             R"(" play_attempts="1"/><player_progress current_map_id="m"/></progress>)" + welcome);
    }
    // One map start: the gift when due, and in any case the next interval.
    static bool MapStart() {
        // The check has to come first: scheduling starts a new interval, after which the gift
        // earned by the absence would no longer be due.
        const bool due = WelcomeBack().CheckNextReward();
        WelcomeBack().ScheduleNextReward();
        return due;
    }
};

// Days between map starts, and at which start the gift comes.
TEST_F(WelcomeBackControllerTest, TheGiftComesAfterAWholeIntervalWithoutMapStarts) {
    struct Case {
        std::string interval;
        bool completed;
        std::vector<double> daysBetween;
        std::vector<bool> gifts;
    };
    // The interval is in milliseconds: 259200000 is three days. In the second row the starts fall
    // on days 0, 1, 4.01, 5.01 and 8.02, and the gift comes at the two that follow a gap of 3.01
    // days. An interval of 0 or none at all never gives one, not even after 40 days.
    const std::vector<Case> cases{
        // Every day for a week: never three days away.
        {R"(time="259200000")", true, {1, 1, 1, 1, 1}, {false, false, false, false, false, false}},
        // The first start only starts the timer; three days away earn the gift.
        {R"(time="259200000")", true, {1, 3.01, 1, 3.01}, {false, false, true, false, true}},
        {R"(time="259200000")", false, {4}, {false, false}},
        {R"(time="0")", true, {4, 40}, {false, false, false}},
        {"", true, {4, 40}, {false, false, false}},
    };
    for (const Case& c : cases) {
        UseWelcomeDefs(c.interval);
        StartWith(c.completed);
        // The first start happens before any waiting, so there is one more result than there are
        // gaps.
        std::vector<bool> gifts{MapStart()};
        for (double days : c.daysBetween) {
            Tick(1, days * 24 * 3600);
            gifts.push_back(MapStart());
        }
        EXPECT_EQ(gifts, c.gifts) << c.interval << " " << c.completed;
    }
}

TEST_F(WelcomeBackControllerTest, TheSaveKeepsTheTimerAndABrokenOneIsIdle) {
    UseWelcomeDefs(R"(time="259200000")");
    StartWith(true, R"(<welcome_back><next_reward start_time="1803000000" delta_time="259200000"/></welcome_back>)");
    EXPECT_EQ(WelcomeBack().Info().RewardPack.Rewards.size(), 1u);
    EXPECT_TRUE(WelcomeBack().CheckNextReward());
    Quenzal::State::GameState::Instance()->Save();
    // The start is saved in seconds, the interval in milliseconds. The start has moved on by
    // 777600 s, which is three whole intervals of 259200 s, while the interval itself is
    // unchanged.
    EXPECT_EQ(Saved("welcome_back"),
              Text(R"(<welcome_back><next_reward start_time="1803777600" delta_time="259200000"/></welcome_back>)"));

    // Neither value is usable, the start being no number and the interval negative. This is
    // logged, and the timer counts as not running instead of as long overdue.
    StartWith(true, R"(<welcome_back><next_reward start_time="soon" delta_time="-5"/></welcome_back>)");
    EXPECT_GE(ErrorsLogged(), 1u);
    EXPECT_FALSE(WelcomeBack().CheckNextReward());
}

}  // namespace
}  // namespace StoryTesting
