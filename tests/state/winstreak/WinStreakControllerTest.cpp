/*
 * Tests the win streak: how it is activated, how wins and losses move its tier, how the progress
 * on the dial is converted between tiers, and what is paid and saved. The tests build definitions
 * with five tiers and a save through StartWith, then feed in level results or call the conversion
 * directly. Tiers are counted from 1, and 0 means none, so a streak can be active and still have
 * no tier.
 */
#include "state/winstreak/WinStreakController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/state/StoryStateTest.h"

namespace StoryTesting {
namespace {

using Velmoran::State::WinStreakController;

WinStreakController& Streak() { return *WinStreakController::Instance(); }

// Tier 1 to 5: dials of 90, 120, 4, 10 and 0 degrees; winning level "a"
// activates the streak.
class WinStreakControllerTest : public StoryStateTest {
protected:
    // Completing level "a" is the activation rule, so aCompleted decides whether a win can
    // activate the streak. The saved text is put behind the progress and may already hold a
    // running streak; when it is empty, the streak starts inactive.
    void StartWith(int startupTier, bool aCompleted, const std::string& saved) {
        UseDefs(R"(<levels><level id="a"/><level id="b"/></levels>
            <maps><map id="m"><zones><zone id="z"><level id="a"/><level id="b"/></zone></zones></map></maps>
            <common><level_rewards/><fortune_wheel/><piggy_bank/><welcome_back/><difficulty_adjustment/>
              <win_streak startup_tier=")" +
                std::to_string(startupTier) + R"(">
                <activate_condition><level_condition id="a" state="COMPLETED"/></activate_condition>
                <tier degrees_count="90"><reward id="ROCKET"/></tier>
                <tier degrees_count="120"><reward id="ROCKET"/><reward id="BOMB"/></tier>
                <tier degrees_count="4"/><tier degrees_count="10"/><tier degrees_count="0"/>
              </win_streak></common>)");
        StartOn(3140000, std::string(R"(<progress><levels_progress id="a" state=")") +
                             (aCompleted ? "COMPLETED" : "ACTIVE") +
                             R"(" play_attempts="1"/><player_progress current_map_id="m"/></progress>)" + saved);
    }
    // In the order of the tiers field in the cases below: previous, current, dial progress.
    static std::vector<int> Tiers() { return {Streak().PrevTier(), Streak().CurrentTier(), Streak().DialProgress()}; }
};

TEST_F(WinStreakControllerTest, WinsRaiseTheTierUpToTheLastAndALossDropsItAfterTheActivatingWin) {
    struct Case {
        const char* name;
        int startupTier;
        bool activatable;
        std::string saved;
        std::vector<bool> results;
        bool active;
        std::vector<int> tiers;  // previous, current, dial progress
    };
    const std::string atTier4 = R"(<win_streak is_active="True" prev_tier="3" current_tier="4" dial_progress="7"/>)";
    // In the third row the first win only activates, and the next two raise the tier from 0 to 1
    // and to 2, leaving 1 as the previous one. With startup tier 2 the activating win sets 2 and
    // the second win makes it 3. From tier 4 the first win reaches 5, and the two after it change
    // nothing, so the previous tier stays 4 and does not become 5.
    const std::vector<Case> cases{
        {"a loss before activation changes nothing", 0, true, "", {false}, false, {0, 0, 0}},
        {"without the rule a win activates nothing", 0, false, "", {true, true}, false, {0, 0, 0}},
        {"the activating win raises nothing", 0, true, "", {true, true, true}, true, {1, 2, 0}},
        {"the activating win starts at the startup tier", 2, true, "", {true, true}, true, {2, 3, 0}},
        // Tier 5 has no dial to rescale to: the progress stays.
        {"the last tier stays, its previous too", 0, true, atTier4, {true, true, true}, true, {4, 5, 7}},
        {"a loss drops to none and stays active", 0, true, atTier4, {false}, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.startupTier, c.activatable, c.saved);
        // The results are played in order on one streak, since the effect of a win depends on
        // whether an earlier one has activated it.
        for (const bool won : c.results) Streak().OnLevelEnded(won);
        EXPECT_EQ(Streak().IsActive(), c.active);
        EXPECT_EQ(Tiers(), c.tiers);
    }
}

TEST_F(WinStreakControllerTest, TheDialKeepsItsShareWhenBothTiersHaveADial) {
    struct Case {
        int from, to, progress, rescaled;
    };
    // The progress keeps its share of the dial. From tier 1 to 2, 45 of 90 degrees is half, so 60
    // of 120; 200 of 90 is cut to a full dial, 120. From tier 3 to 4, 1 of 4 gives 2.5 of 10,
    // rounded to 2, and 3 of 4 gives 7.5, rounded to 8.
    const Case cases[] = {
        {1, 2, 45, 60},  {1, 2, 200, 120},  // the share is at most a full dial
        {0, 1, 45, 45},  {1, 5, 45, 45},    // no dial on one side: unchanged
        {3, 4, 1, 2},    {3, 4, 3, 8},      // halves round to even
    };
    StartWith(0, true, "");
    for (const Case& c : cases) {
        // Set anew for each row, because the conversion before has overwritten it.
        Streak().SetDialProgress(c.progress);
        // Both tiers are passed in, so the conversion can be tested for a pair without playing the
        // streak up to it.
        Streak().AdjustDialProgressOnTierChange(c.from, c.to);
        EXPECT_EQ(Streak().DialProgress(), c.rescaled) << c.from << " to " << c.to << " at " << c.progress;
    }
}

TEST_F(WinStreakControllerTest, TheCurrentTierPaysOnlyWhileActive) {
    struct Case {
        std::string saved;
        std::vector<std::string> rewards;
        int degrees;
    };
    // Tier 2 is the second one defined, with two rewards and 120 degrees. Tier 0, an inactive
    // streak and a tier 9 beyond the five defined give an empty result with 0 degrees and no
    // failure, so a caller needs no check of its own.
    const std::vector<Case> cases{
        {R"(<win_streak is_active="True" current_tier="2"/>)", {"ROCKET", "BOMB"}, 120},
        {R"(<win_streak is_active="True" current_tier="0"/>)", {}, 0},
        {R"(<win_streak is_active="False" current_tier="2"/>)", {}, 0},
        {R"(<win_streak is_active="True" current_tier="9"/>)", {}, 0},
    };
    for (const Case& c : cases) {
        StartWith(0, true, c.saved);
        EXPECT_EQ(Streak().GetCurTierInfo().Rewadrs, c.rewards) << c.saved;
        EXPECT_EQ(Streak().GetCurTierInfo().DegreesCount, c.degrees) << c.saved;
    }
}

TEST_F(WinStreakControllerTest, TheSavedStreakComesBackAndBrokenValuesKeepTheirDefaultsLogged) {
    struct Case {
        std::string saved, expected;
        std::size_t errors;
    };
    // Each attribute is read for itself. In the last row "maybe" and "a lot" are logged and
    // replaced by False and 0, the valid current_tier of 2 is kept, and the missing prev_tier
    // becomes 0 without an error, which makes two errors and not three.
    const std::vector<Case> cases{
        {R"(<win_streak is_active="True" prev_tier="1" current_tier="2" dial_progress="30"/>)",
         R"(<win_streak is_active="True" prev_tier="1" current_tier="2" dial_progress="30"/>)", 0},
        {"<win_streak/>", R"(<win_streak is_active="False" prev_tier="0" current_tier="0" dial_progress="0"/>)", 0},
        {R"(<win_streak is_active="maybe" current_tier="2" dial_progress="a lot"/>)",
         R"(<win_streak is_active="False" prev_tier="0" current_tier="2" dial_progress="0"/>)", 2},
    };
    for (const Case& c : cases) {
        // Taken before the start, because the load is what logs, and the messages of earlier rows
        // are still counted.
        const std::size_t before = ErrorsLogged("WinStreak.State. Load. Broken attribute");
        StartWith(0, true, c.saved);
        // Nothing has changed the streak since the load, so what is written here is exactly what
        // the load made of the saved element.
        Quenzal::State::GameState::Instance()->Save();
        EXPECT_EQ(Saved("win_streak"), Text(c.expected)) << c.saved;
        EXPECT_EQ(ErrorsLogged("WinStreak.State. Load. Broken attribute") - before, c.errors) << c.saved;
    }
}

}  // namespace
}  // namespace StoryTesting
