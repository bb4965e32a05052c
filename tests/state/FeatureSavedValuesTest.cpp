/*
 * Feeds saves with odd values to the game and checks what each attribute holds after loading. Each
 * test has a small builder that writes a feature's XML element with one or two values left open,
 * and tables of rows go through CheckTable. A row gives a label, the element, the attribute to
 * read back, its expected value, and 0 when the value is accepted or 1 when it has to be
 * corrected. Numbers beyond a limit mostly move to that limit, while unreadable text falls back to
 * a default of the attribute. Two tests also start the game directly, for cases that a table row
 * does not cover.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "state/witchcinema/WitchCinemaController.h"
#include "tests/state/SavedValuesTest.h"

// The saved values of the features beside the story (daily rewards and
// tasks, piggy bank, win streak, witch cinema, ads, rewards, settings, the
// cloud save's state) read through the saved-value rule.
namespace StoryTesting {
namespace {

// The rest of the save, the same in every table, so that only the feature's element differs
// between rows.
const std::string kOthers = BalanceWith("100") + kProgress;

TEST_F(SavedValuesTest, DailyRewards) {
    const std::string soon = Seconds(kNow.AddSeconds(3600));
    // An empty `next` stands for one hour ahead, a time within the limit, so rows about the day
    // index leave the time alone.
    auto daily = [&](const std::string& day, const std::string& next = "") {
        return R"(<daily_rewards next_reward_time=")" + (next.empty() ? soon : next) + R"(" rewarded_day_index=")" +
               day + R"(" prev_day_index="2"/>)";
    };
    // Valid days run from 0 to 6. Numbers outside move to the nearer end: 7 becomes 6 and -1
    // becomes 0. "2e0" is not read as 2 but counts as unreadable and gives 0.
    CheckTable("daily_rewards", kOthers,
               {
                   {"kept", daily("2"), "rewarded_day_index", "2", 0},
                   {"the last day", daily("6"), "rewarded_day_index", "6", 0},
                   {"past the last day", daily("7"), "rewarded_day_index", "6", 1},
                   {"INT_MAX", daily("2147483647"), "rewarded_day_index", "6", 1},
                   {"negative", daily("-1"), "rewarded_day_index", "0", 1},
                   {"exponent", daily("2e0"), "rewarded_day_index", "0", 1},
               });
    // The furthest time accepted: 86400 seconds for the day plus 60 to spare, so 86460 from now. A
    // later time is cut to this, while an unreadable one becomes exactly 86400 seconds from now,
    // which is how the rows tell the two corrections apart.
    const std::string dayAhead = Seconds(kNow.AddSeconds(24 * 60 * 60 + 60));
    CheckTable("daily_rewards", kOthers,
               {
                   {"kept", daily("2"), "next_reward_time", soon, 0},
                   {"year 9999", daily("2", Seconds(DateTime(9999, 1, 1))), "next_reward_time", dayAhead, 1},
                   {"a clock gone back by two days", daily("2", Seconds(kNow.AddSeconds(2 * 24 * 60 * 60))),
                    "next_reward_time", dayAhead, 1},
                   {"a word: a whole day from now", daily("2", "tomorrow"), "next_reward_time",
                    Seconds(kNow.AddSeconds(24 * 60 * 60)), 1},
               });
}

TEST_F(SavedValuesTest, DailyTasks) {
    const std::string soon = Seconds(kNow.AddSeconds(3600));
    // Fills two elements at once, the day in <daily_tasks> and the task in the nested
    // <day_progress>; each table below varies one and keeps the others valid.
    auto daily = [&](const std::string& day, const std::string& task = "1", const std::string& next = "") {
        return R"(<daily_tasks next_day_time=")" + (next.empty() ? soon : next) + R"(" current_day_index=")" + day +
               R"(" is_shown="False"><day_progress cur_task_index=")" + task +
               R"("><items_progress id="apple" value="5"/></day_progress></daily_tasks>)";
    };
    // Here -1 is a valid value for no day yet, so the lower limit is -1, and "1e0" falls back to
    // -1 rather than 0. With three chains the last index is 2, and 3 is cut to it.
    CheckTable("daily_tasks", kOthers,
               {
                   {"kept", daily("1"), "current_day_index", "1", 0},
                   {"none yet", daily("-1"), "current_day_index", "-1", 0},
                   {"below none", daily("-2"), "current_day_index", "-1", 1},
                   {"past the last chain", daily("3"), "current_day_index", "2", 1},
                   {"INT_MAX", daily("2147483647"), "current_day_index", "2", 1},
                   {"exponent", daily("1e0"), "current_day_index", "-1", 1},
               });
    // The index may equal the number of tasks: in a chain of three, 0 to 2 is a task in progress
    // and 3 means all are done, so only 4 and above are cut.
    CheckTable("daily_tasks", kOthers,
               {
                   {"kept", daily("1", "1"), "cur_task_index", "1", 0},
                   {"the chain done", daily("1", "3"), "cur_task_index", "3", 0},
                   {"past the chain's three tasks", daily("1", "4"), "cur_task_index", "3", 1},
                   {"INT_MAX", daily("1", "2147483647"), "cur_task_index", "3", 1},
                   {"negative", daily("1", "-1"), "cur_task_index", "0", 1},
                   {"fraction", daily("1", "0.5"), "cur_task_index", "0", 1},
               },
               "day_progress");
    // 1 January 9999 is a valid date and is cut to the limit. 253402300800 is one second past the
    // end of that year, so it is treated like the unreadable word and gives exactly one day.
    const std::string dayAhead = Seconds(kNow.AddSeconds(24 * 60 * 60 + 60));
    CheckTable("daily_tasks", kOthers,
               {
                   {"kept", daily("1"), "next_day_time", soon, 0},
                   {"year 9999", daily("1", "1", Seconds(DateTime(9999, 1, 1))), "next_day_time", dayAhead, 1},
                   {"a clock gone back by two days", daily("1", "1", Seconds(kNow.AddSeconds(2 * 24 * 60 * 60))),
                    "next_day_time", dayAhead, 1},
                   // Unreadable: a whole day from now, never a task day at once.
                   {"a word", daily("1", "1", "soon"), "next_day_time", Seconds(kNow.AddSeconds(24 * 60 * 60)), 1},
                   {"past year 9999", daily("1", "1", "253402300800"), "next_day_time",
                    Seconds(kNow.AddSeconds(24 * 60 * 60)), 1},
               });

    // Without the attribute the day waits a whole day too, logged.
    const std::size_t errors = ErrorsLogged("next_day_time=");
    StartOn(3140000, kOthers + R"(<daily_tasks current_day_index="1" is_shown="False"/>)");
    EXPECT_EQ(SavedAttribute("daily_tasks", "next_day_time"), Seconds(kNow.AddSeconds(24 * 60 * 60)));
    // The missing time does not affect its neighbour: the saved day is kept.
    EXPECT_EQ(SavedAttribute("daily_tasks", "current_day_index"), "1");
    EXPECT_EQ(ErrorsLogged("next_day_time=") - errors, 1u);
}

// An item count has no limit of its own except that of int. 2147483648 is one above INT_MAX and
// becomes INT_MAX, while "5e9" is unreadable and becomes 0, though it stands for a larger number.
TEST_F(SavedValuesTest, DailyTaskItems) {
    auto items = [](const std::string& value) {
        return R"(<daily_tasks next_day_time=")" + Seconds(kNow.AddSeconds(3600)) +
               R"(" current_day_index="0" is_shown="False"><day_progress cur_task_index="0">)"
               R"(<items_progress id="apple" value=")" +
               value + R"("/></day_progress></daily_tasks>)";
    };
    CheckTable("daily_tasks", kOthers,
               {
                   {"kept", items("5"), "value", "5", 0},
                   {"negative", items("-5"), "value", "0", 1},
                   {"exponent", items("5e9"), "value", "0", 1},
                   {"past int", items("2147483648"), "value", "2147483647", 1},
               },
               "day_progress/items_progress");
}

// Fixes the flags and the timer; the caller supplies the gold, the interval index and the
// countdown. Each test table varies one of those three and keeps the other two at valid values.
std::string PiggyBankWith(const std::string& attributes) {
    return R"(<piggy_bank is_active="True" was_shown_can_buy="False" was_opened_by_user="False" )" + attributes +
           R"(><force_show_timer start_time="0" delta_time="0"/></piggy_bank>)";
}

TEST_F(SavedValuesTest, PiggyBank) {
    auto gold = [](const std::string& value) {
        return PiggyBankWith(R"(collected_gold=")" + value +
                             R"(" force_show_full_index="-1" overflow_anim_countdown="0")");
    };
    // The pot holds 3000 at most: a full pot is accepted, and 3001 is cut to 3000.
    CheckTable("piggy_bank", kOthers,
               {
                   {"kept", gold("500"), "collected_gold", "500", 0},
                   {"full", gold("3000"), "collected_gold", "3000", 0},
                   {"past the pot's maximum", gold("3001"), "collected_gold", "3000", 1},
                   {"INT_MAX", gold("2147483647"), "collected_gold", "3000", 1},
                   {"negative", gold("-500"), "collected_gold", "0", 1},
                   {"exponent", gold("5e2"), "collected_gold", "0", 1},
               });
    auto index = [](const std::string& value) {
        return PiggyBankWith(R"(collected_gold="500" force_show_full_index=")" + value +
                             R"(" overflow_anim_countdown="0")");
    };
    // With two intervals, -1 to 1 is valid. Above that the index wraps round instead of stopping
    // at the end: 2 % 2 gives 0, and INT_MAX, an odd number, gives 1. Below -1, or for a word, it
    // becomes -1, the value for none.
    CheckTable("piggy_bank", kOthers,
               {
                   {"kept", index("-1"), "force_show_full_index", "-1", 0},
                   {"below none", index("-2"), "force_show_full_index", "-1", 1},
                   {"the last interval", index("1"), "force_show_full_index", "1", 0},
                   {"past the two intervals: its place in the list", index("2"), "force_show_full_index", "0", 1},
                   {"INT_MAX", index("2147483647"), "force_show_full_index", "1", 1},
                   {"word", index("next"), "force_show_full_index", "-1", 1},
               });
    auto countdown = [](const std::string& value) {
        return PiggyBankWith(R"(collected_gold="500" force_show_full_index="-1" overflow_anim_countdown=")" + value +
                             R"(")");
    };
    // The upper limit is 5, so a huge countdown cannot keep the animation going; a negative one
    // becomes 0.
    CheckTable("piggy_bank", kOthers,
               {
                   {"kept", countdown("0"), "overflow_anim_countdown", "0", 0},
                   {"negative", countdown("-3"), "overflow_anim_countdown", "0", 1},
                   {"past the animations a full pot plays", countdown("2147483647"), "overflow_anim_countdown", "5", 1},
               });
}

TEST_F(SavedValuesTest, WinStreak) {
    // The dial defaults to 3, a valid value, so the tier table needs only the tier.
    auto streak = [](const std::string& tier, const std::string& dial = "3") {
        return R"(<win_streak is_active="True" prev_tier="1" current_tier=")" + tier + R"(" dial_progress=")" + dial +
               R"("/>)";
    };
    // Tiers run from 0 to 3, and the top one is itself a valid saved value.
    CheckTable("win_streak", kOthers,
               {
                   {"kept", streak("2"), "current_tier", "2", 0},
                   {"the top tier", streak("3"), "current_tier", "3", 0},
                   {"past the top tier", streak("4"), "current_tier", "3", 1},
                   {"INT_MAX", streak("2147483647"), "current_tier", "3", 1},
                   {"negative", streak("-1"), "current_tier", "0", 1},
                   {"exponent", streak("2e0"), "current_tier", "0", 1},
               });
    // The tier stays at 2 here, where a dial progress that is too large is cut to 10.
    CheckTable("win_streak", kOthers,
               {
                   {"kept", streak("2", "3"), "dial_progress", "3", 0},
                   {"INT_MAX", streak("2", "2147483647"), "dial_progress", "10", 1},
                   {"negative", streak("2", "-3"), "dial_progress", "0", 1},
                   {"word", streak("2", "half"), "dial_progress", "0", 1},
               });
}

TEST_F(SavedValuesTest, WitchCinema) {
    // The misspelt "alredy_started" is the attribute's name in the save, so it must stay as it is
    // in the builders.
    auto cinema = [](const std::string& views, const std::string& lastOpen = Seconds(kNow),
                     const std::string& total = "7") {
        return R"(<witch_cinema start_time=")" + Seconds(kNow) + R"(" delta_time="600000" alredy_started="True" )"
               R"(views_in_chain=")" + views + R"(" total_views=")" + total + R"(" last_open=")" + lastOpen +
               R"(" is_skipped="False"/>)";
    };
    // A chain has five videos, and the count starts again at 0 when the fifth is watched. A valid
    // save therefore holds 4 at most, and 5 is cut to 4, which leaves one video to finish the
    // chain.
    CheckTable("witch_cinema", kOthers,
               {
                   {"kept", cinema("2"), "views_in_chain", "2", 0},
                   {"the last before the chain's end", cinema("4"), "views_in_chain", "4", 0},
                   {"a whole chain", cinema("5"), "views_in_chain", "4", 1},
                   {"INT_MAX", cinema("2147483647"), "views_in_chain", "4", 1},
                   {"negative", cinema("-2"), "views_in_chain", "0", 1},
               });
    // The last opening may lie no more than 60 seconds ahead of now, so the year 9999 becomes now
    // plus 60. Text that cannot be read as a time becomes the default DateTime.
    CheckTable("witch_cinema", kOthers,
               {
                   {"kept", cinema("2"), "last_open", Seconds(kNow), 0},
                   {"year 9999", cinema("2", Seconds(DateTime(9999, 1, 1))), "last_open", Seconds(kNow.AddSeconds(60)),
                    1},
                   {"exponent", cinema("2", "1.8e9"), "last_open", Seconds(DateTime()), 1},
               });

    // An unreadable start never makes the cinema ready at once: its cooldown runs from now.
    auto started = [](const std::string& start, const std::string& period = "300000") {
        return R"(<witch_cinema start_time=")" + start + R"(" delta_time=")" + period +
               R"(" alredy_started="True" views_in_chain="2" total_views="7" last_open=")" + Seconds(kNow) +
               R"(" is_skipped="False"/>)";
    };
    // A start one minute in the past is ordinary and has to be kept to the second; the two
    // unreadable ones in the table become the current time.
    const std::string earlier = Seconds(kNow.AddSeconds(-60));
    CheckTable("witch_cinema", kOthers,
               {
                   {"kept", started(earlier), "start_time", earlier, 0},
                   {"a word", started("soon"), "start_time", Seconds(kNow), 1},
                   {"past year 9999", started("253402300800"), "start_time", Seconds(kNow), 1},
               });
    // A period longer than the definitions give is theirs again, logged.
    CheckTable("witch_cinema", kOthers,
               {
                   {"kept", started(earlier), "delta_time", "300000", 0},
                   {"2^31", started(earlier, "2147483648"), "delta_time", "300000", 1},
               });

    // The count of all videos stops at the top, and the chain's last video still ends it.
    StartOn(3140000, kOthers + cinema("4", Seconds(kNow), "2147483647"));
    auto& controller = *Velmoran::State::WitchCinemaController::Instance();
    // One more view brings the chain from 4 to 5, its full length, so its count returns to 0. The
    // total already stands at INT_MAX, where adding one would overflow an int, so it has to stay
    // there.
    controller.OnAdWatched();
    EXPECT_EQ(controller.GetState().TotalViews, INT_MAX);
    EXPECT_EQ(controller.CurrentViews(), 0);
}

TEST_F(SavedValuesTest, Ads) {
    // The consent defaults to a valid "True", so the credits table is about the credits alone.
    auto ads = [](const std::string& credits, const std::string& consent = "True") {
        return R"(<ads consent_sent=")" + consent + R"(" offerwall_rewarded_credits=")" + credits + R"("/>)";
    };
    // Credits have no upper limit other than that of int: 2147483648 becomes 2147483647, but "4e1"
    // is unreadable and becomes 0, not 40.
    CheckTable("ads", kOthers,
               {
                   {"kept", ads("40"), "offerwall_rewarded_credits", "40", 0},
                   {"negative", ads("-40"), "offerwall_rewarded_credits", "0", 1},
                   {"exponent", ads("4e1"), "offerwall_rewarded_credits", "0", 1},
                   {"past int", ads("2147483648"), "offerwall_rewarded_credits", "2147483647", 1},
               });
    // A flag must be written as a word. "1" is not taken as true, and the consent then counts as
    // not sent.
    CheckTable("ads", kOthers,
               {
                   {"kept", ads("40", "True"), "consent_sent", "True", 0},
                   {"a number", ads("40", "1"), "consent_sent", "False", 1},
               });
    // The timer is a child of <ads>, so the table names "common_ads_timer" as the element to read
    // from.
    auto timer = [](const std::string& period) {
        return R"(<ads consent_sent="True" offerwall_rewarded_credits="0"><common_ads_timer alredy_started="True" )"
               R"(start_time=")" + Seconds(kNow) + R"(" delta_time=")" + period + R"("/></ads>)";
    };
    // 2147483648 milliseconds would not fit an int. It is not cut to the top of int as the credits
    // are, but replaced by the 300000 of the definitions.
    CheckTable("ads", kOthers,
               {
                   {"kept", timer("300000"), "delta_time", "300000", 0},
                   {"2^31: the pause of the definitions", timer("2147483648"), "delta_time", "300000", 1},
               },
               "common_ads_timer");
}

// A negative or unreadable count starts again from 0, so "3e0" does not become 3.
TEST_F(SavedValuesTest, Rewards) {
    auto rewards = [](const std::string& views) {
        return R"(<rewards received_witch_cinema_ad_views=")" + views + R"("/>)";
    };
    CheckTable("rewards", kOthers,
               {
                   {"kept", rewards("3"), "received_witch_cinema_ad_views", "3", 0},
                   {"negative", rewards("-3"), "received_witch_cinema_ad_views", "0", 1},
                   {"exponent", rewards("3e0"), "received_witch_cinema_ad_views", "0", 1},
               });
}

TEST_F(SavedValuesTest, Settings) {
    auto settings = [](const std::string& tutorials) {
        return R"(<settings music="True" sounds="True" tutorials=")" + tutorials + R"("/>)";
    };
    // Letter case does not matter, and "FALSE" is saved again as "False". "0" and "off" are not
    // accepted as false: an unreadable flag takes its own default, which is True for the tutorials
    // but False for the ads consent.
    CheckTable("settings", kOthers,
               {
                   {"kept", settings("False"), "tutorials", "False", 0},
                   {"any letter case", settings("FALSE"), "tutorials", "False", 0},
                   {"a number", settings("0"), "tutorials", "True", 1},
                   {"a word", settings("off"), "tutorials", "True", 1},
               });
}

TEST_F(SavedValuesTest, CloudSaveState) {
    auto download = [](const std::string& resolved) {
        return R"(<download_controller is_resolved=")" + resolved + R"("/>)";
    };
    // An unreadable flag counts as not resolved, so "1" gives False even though it may look like
    // true.
    CheckTable("download_controller", kOthers,
               {
                   {"kept", download("True"), "is_resolved", "True", 0},
                   {"a number", download("1"), "is_resolved", "False", 1},
               });
}

}  // namespace
}  // namespace StoryTesting
