#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include <pugixml.hpp>

#include "tests/game/EditedSaves.h"
#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/game/WindowPicture.h"

namespace Testing {
namespace {

// In the game's logical picture: the windows' close button; the daily task
// window's get button (where its clock is until the task is reached).
constexpr int kCloseX = 930, kCloseY = 470;
constexpr int kGetX = 540, kGetY = 1370;
constexpr int kPanelX = 540, kPanelY = 700;
constexpr int kDailyIconX = 540, kDailyIconY = 1600;
constexpr int kGoalX = 540, kGoalY = 760;

const auto isGreen = [](Rgb c) { return Green(c); };
// The hand pointing at the day to take, and the call to tap it over the days.
constexpr int kHandX = 305, kHandY = 800;
const auto isSkin = [](Rgb c) { return c.r > 225 && c.g > 150 && c.g < 215 && c.b > 110 && c.b < 190; };
constexpr int kPromptY = 530;
// A point of the first day's tick.
constexpr int kDay1CheckX = 303, kDay1CheckY = 812;
// The opened gift in the middle of the reveal's plate.
const auto isOpenGift = [](Rgb c) { return c.r > 200 && c.g < 150 && c.b > 120; };

// Dark text's pixels along a line of the window.
int InkAlong(unsigned long window, int y) {
    int ink = 0;
    for (int x = 200; x < 880; x += 4) {
        const Rgb c = ShownAt(window, x, y);
        ink += c.r < 120 && c.g < 100;
    }
    return ink;
}
const auto isCream = [](Rgb c) { return Cream(c); };

std::string UnixSecondsFromNow(int seconds) {
    const auto now = std::chrono::system_clock::now() + std::chrono::seconds(seconds);
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
}

pugi::xml_node SavedElement(const GameProcess& game, pugi::xml_document& document, const char* name) {
    document.load_file((game.DataFolder() / "velmoran" / "save.xml").c_str());
    return document.child("root").child(name);
}

// Polls `holds` every tenth of a second for up to `seconds`.
bool WaitUntil(const std::function<bool()>& holds, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return holds();
}

// Clicks at the point until it no longer shows green (a button that went).
bool PressUntilGone(unsigned long window, int x, int y) {
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, x, y).c_str()), 0);
        if (WaitForPixel(window, x - 100, y, [](Rgb c) { return !Green(c); }, 2)) return true;
    }
    return false;
}

// Once level 2 is won the daily bonus opens at the map's start; it can be left
// only after its day is taken, and the day and its gold are saved at the tap.
TEST(DailyWindow, TheDailyBonusIsTakenFromItsDueDayAndThenTheMapIsReady) {
    GameProcess game;
    MapRun run = AfterTheFirstLevel(game, [](pugi::xml_node root) {
        SeeMapIntroductions(root);
        SeeStoryDialogues(root);
        SetLevelState(root, "level_002_01", "COMPLETED");
        SetLevelState(root, "level_003_01", "ACTIVE");
    });
    ASSERT_NE(run.window, 0u) << "the game showed no window";
    ASSERT_TRUE(WaitForPixel(run.window, kPlayX - 150, kPlayY, isGreen, 10)) << "the title's play button";
    EXPECT_EQ(std::system(ClickAt(run.window, kPlayX, kPlayY).c_str()), 0);
    // Its first day's pale blue, once the window has grown in.
    const auto dayShown = [](Rgb c) { return c.b > 200 && c.b > c.r + 15 && c.g > 180 && c.r > 150; };
    ASSERT_TRUE(WaitForPixel(run.window, 130, 650, dayShown, 30)) << "the daily bonus window";
    SaveWindowPicture(run.window, KeptPicture("daily_bonus.png"));
    // The player is told what to do: the call over the days, the hand at the due day.
    EXPECT_TRUE(WaitForPixel(run.window, kHandX, kHandY, isSkin, 5)) << "the hand at the first day";
    EXPECT_GT(InkAlong(run.window, kPromptY), 5) << "the call to tap the day";
    pugi::xml_document before;
    const int gold = SavedElement(game, before, "balance").attribute("hardCurrency").as_int();

    // The window takes clicks once the loading screen over it has gone: the
    // day is tapped again until the save has it.
    pugi::xml_document taken;
    const auto dayTaken = [&] {
        return SavedElement(game, taken, "daily_rewards").attribute("rewarded_day_index").as_int() == 1;
    };
    for (int i = 0; i < 10 && !dayTaken(); ++i) {
        EXPECT_EQ(std::system(ClickAt(run.window, kDay1X, kDay1Y).c_str()), 0);
        WaitUntil(dayTaken, 1);
    }
    // Taken at the tap: the save has the day and its gold before the reveal is collected.
    EXPECT_TRUE(dayTaken());
    EXPECT_EQ(SavedElement(game, taken, "balance").attribute("hardCurrency").as_int(), gold + 50);
    EXPECT_TRUE(WaitForPixel(run.window, kRevealX - 100, kRevealY, isGreen, 10)) << "the reveal's button";
    // The gift opens on the reveal's own plate, clear of the title, the call gone.
    EXPECT_TRUE(WaitForPixel(run.window, 540, 960, isOpenGift, 10)) << "the gift opened";
    SaveWindowPicture(run.window, KeptPicture("daily_bonus_reveal.png"));
    EXPECT_EQ(InkAlong(run.window, kPromptY), 0) << "the call has gone with the claim";
    EXPECT_TRUE(PressUntilGone(run.window, kRevealX, kRevealY)) << "the reveal collected";
    // The taken day shows its tick once the reveal has gone.
    EXPECT_TRUE(WaitForPixel(run.window, kDay1CheckX, kDay1CheckY, isGreen, 10)) << "the first day's tick";
    SaveWindowPicture(run.window, KeptPicture("daily_bonus_taken.png"));
    EXPECT_EQ(std::system(ClickAt(run.window, kBonusCloseX, kBonusCloseY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(run.window, kMapPlayX - 150, kMapPlayY, isGreen, 20)) << "the map is ready";

    const GameRun quit = CloseUntilQuit(run.window, run.running);
    EXPECT_EQ(quit.exitCode, 0) << quit.output;
    pugi::xml_document after;
    EXPECT_EQ(SavedElement(game, after, "balance").attribute("hardCurrency").as_int(), gold + 50);
}

// With the daily tasks unlocked their window opens once at the map's start;
// a reached task is collected for its gold and the next task of the day shows.
TEST(DailyWindow, AReachedDailyTaskIsCollectedAndTheNextTaskShows) {
    GameProcess game;
    MapRun run = AfterTheFirstLevel(game, [](pugi::xml_node root) {
        SeeMapIntroductions(root);
        SeeStoryDialogues(root);
        for (const char* level : {"level_002_01", "level_003_01", "level_004_01"}) SetLevelState(root, level, "COMPLETED");
        SetLevelState(root, "level_005_01", "ACTIVE");
        auto rewards = root.child("daily_rewards");
        rewards.attribute("next_reward_time").set_value(UnixSecondsFromNow(20 * 3600).c_str());
        rewards.attribute("rewarded_day_index").set_value("1");
        rewards.attribute("prev_day_index").set_value("1");
        auto tasks = root.child("daily_tasks");
        tasks.attribute("next_day_time").set_value(UnixSecondsFromNow(3600).c_str());
        tasks.attribute("current_day_index").set_value("0");
        tasks.remove_child("day_progress");
        auto day = tasks.append_child("day_progress");
        day.append_attribute("cur_task_index") = "0";
        auto apples = day.append_child("items_progress");
        apples.append_attribute("id") = "apple";
        apples.append_attribute("value") = "27";
    });
    ASSERT_NE(run.window, 0u) << "the game showed no window";
    ASSERT_TRUE(WaitForPixel(run.window, kPlayX - 150, kPlayY, isGreen, 10)) << "the title's play button";
    EXPECT_EQ(std::system(ClickAt(run.window, kPlayX, kPlayY).c_str()), 0);
    // The title's play button goes with the loading screen; the task window
    // comes over the map and takes clicks once the loading screen has gone:
    // the get button is pressed again until the save has the task collected.
    ASSERT_TRUE(WaitForPixel(run.window, kPlayX - 150, kPlayY, [](Rgb c) { return !Green(c); }, 10));
    ASSERT_TRUE(WaitForPixel(run.window, kGetX - 100, kGetY, isGreen, 60)) << "the daily task window's get button";
    SaveWindowPicture(run.window, KeptPicture("daily_task.png"));
    pugi::xml_document before;
    const int gold = SavedElement(game, before, "balance").attribute("hardCurrency").as_int();
    pugi::xml_document collected;
    const auto taskCollected = [&] {
        return SavedElement(game, collected, "daily_tasks").child("day_progress").attribute("cur_task_index").as_int() == 1;
    };
    for (int i = 0; i < 10 && !taskCollected(); ++i) {
        EXPECT_EQ(std::system(ClickAt(run.window, kGetX, kGetY).c_str()), 0);
        WaitUntil(taskCollected, 1);
    }
    EXPECT_TRUE(taskCollected());
    // The next task (3 bombs) fades in 3.75 s after the press, not reached: no
    // get button; its bomb takes the apple's place.
    const auto bomb = [](Rgb c) { return c.r < 110 && c.g < 110 && c.b > c.r; };
    // Under load the game's clock falls behind the wall clock: it catches up only a few steps a frame.
    EXPECT_TRUE(WaitForPixel(run.window, kGoalX, kGoalY, bomb, 30)) << "the next task's goal";
    SaveWindowPicture(run.window, KeptPicture("daily_task_next.png"));
    EXPECT_FALSE(Green(ShownAt(run.window, kGetX - 100, kGetY))) << "the next task is not reached";
    auto saved = SavedElement(game, collected, "daily_tasks");
    EXPECT_EQ(saved.child("day_progress").find_child_by_attribute("items_progress", "id", "apple")
                  .attribute("value").as_int(), 2);
    EXPECT_STREQ(saved.attribute("is_shown").value(), "True");
    EXPECT_EQ(SavedElement(game, collected, "balance").attribute("hardCurrency").as_int(), gold + 50);

    EXPECT_EQ(std::system(ClickAt(run.window, kCloseX, kCloseY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(run.window, kMapPlayX - 150, kMapPlayY, isGreen, 20)) << "the map is ready";
    SaveWindowPicture(run.window, KeptPicture("daily_task_map_button.png"));

    // The start-level window's bottom strip shows the task, and a tap on it
    // opens the task's window over it.
    bool open = false;
    for (int i = 0; i < 10 && !open; ++i) {
        EXPECT_EQ(std::system(ClickAt(run.window, kMapPlayX, kMapPlayY).c_str()), 0);
        open = WaitForPixel(run.window, kLevelPlayX - 150, kLevelPlayY, isGreen, 2);
    }
    ASSERT_TRUE(open) << "the start-level window";
    SaveWindowPicture(run.window, KeptPicture("start_level_bottom_panel.png"));
    EXPECT_EQ(std::system(ClickAt(run.window, kDailyIconX, kDailyIconY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(run.window, kLevelPlayX - 150, kLevelPlayY, [](Rgb c) { return !Green(c); }, 10))
        << "the daily task window over the start-level window";
    EXPECT_TRUE(WaitForPixel(run.window, kGoalX, kGoalY, bomb, 10)) << "its goal";
    SaveWindowPicture(run.window, KeptPicture("start_level_daily_task.png"));
    const GameRun quit = CloseUntilQuit(run.window, run.running);
    EXPECT_EQ(quit.exitCode, 0) << quit.output;
}

}  // namespace
}  // namespace Testing
