#include "tests/game/GameClicks.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Testing {

namespace {

// The window keeps the game's shape, so one scale maps the picture onto it.
std::string MoveTo(unsigned long window, int x, int y) {
    const double scale = static_cast<double>(WindowSize(window).second) / 1920;
    return "xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(static_cast<int>(x * scale)) +
           " " + std::to_string(static_cast<int>(y * scale));
}

}  // namespace

std::string ClickAt(unsigned long window, int x, int y) { return MoveTo(window, x, y) + " click 1"; }

std::string HoldAt(unsigned long window, int x, int y) {
    return MoveTo(window, x, y) + " mousedown 1 sleep 0.6 mouseup 1";
}

std::string PressBackKey(unsigned long window) {
    const auto [width, height] = WindowSize(window);
    return "xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(width / 2) + " " +
           std::to_string(height / 2) + " key Escape";
}

std::string Drag(unsigned long window, int x, int fromY, int toY) {
    const double scale = static_cast<double>(WindowSize(window).second) / 1920;
    const auto at = [scale](int v) { return std::to_string(static_cast<int>(v * scale)); };
    const std::string move = "xdotool mousemove --window " + std::to_string(window) + " " + at(x) + " ";
    std::string command = move + at(fromY) + " mousedown 1";
    for (int y = fromY; y <= toY; y += 50) command += " && " + move + at(y) + " && sleep 0.03";
    return command + " && xdotool mouseup 1";
}

std::string Swipe(unsigned long window, int col, int row, bool up) {
    const double scale = static_cast<double>(WindowSize(window).second) / 1920;
    const auto at = [scale](int v) { return std::to_string(static_cast<int>(v * scale)); };
    const int x = kBoardMiddleX + (col - 3) * kCellStep, y = kBoardMiddleY - (row - 3) * kCellStep;
    const std::string id = std::to_string(window);
    return "xdotool mousemove --window " + id + " " + at(x) + " " + at(y) + " mousedown 1 mousemove --window " + id +
           " " + at(up ? x : x + kCellStep) + " " + at(up ? y - kCellStep : y) + " sleep 0.1 mouseup 1";
}

Rgb ShownAt(unsigned long window, int x, int y) {
    const double scale = static_cast<double>(WindowSize(window).second) / 1920;
    return WindowPixel(window, static_cast<int>(x * scale), static_cast<int>(y * scale));
}

unsigned long WaitForTitle(const std::filesystem::path& save) {
    const unsigned long window = WaitForGameWindow();
    for (int i = 0; window != 0 && i < 100 && !std::filesystem::exists(save); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return window;
}

bool WaitSkippingDialogues(unsigned long window, int x, int y, const std::function<bool(Rgb)>& shows, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (Orange(ShownAt(window, kDialogueSkipX, kDialogueSkipY))) {
            EXPECT_EQ(std::system(ClickAt(window, kDialogueSkipX, kDialogueSkipY).c_str()), 0);
            // The panel closes 0.35 s after the skip.
            WaitForPixel(window, kDialogueSkipX, kDialogueSkipY, [](Rgb c) { return !Orange(c); }, 2);
        }
        if (shows(ShownAt(window, x, y))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

namespace {

// The pale blue of a daily bonus day, beside its title.
bool DailyBonusDay(Rgb c) { return c.b > 200 && c.b > c.r + 15 && c.g > 180 && c.r > 150; }
constexpr int kDayPlateX = 130, kDayPlateY = 650;

// The first day taken (tapped again until its reveal shows: the window takes
// clicks once the loading screen over it has gone), its reveal collected and
// the window closed. A dialogue's panel growing in can show the day's blue
// for a moment: once its skip button shows, it is left to the caller.
void TakeTheDailyBonus(unsigned long window) {
    const auto isGreen = [](Rgb c) { return Green(c); };
    bool revealed = false;
    for (int i = 0; i < 20 && !revealed; ++i) {
        if (Orange(ShownAt(window, kDialogueSkipX, kDialogueSkipY))) return;
        EXPECT_EQ(std::system(ClickAt(window, kDay1X, kDay1Y).c_str()), 0);
        revealed = WaitForPixel(window, kRevealX - 100, kRevealY, isGreen, 1);
    }
    ASSERT_TRUE(revealed) << "the daily bonus's first day taken";
    EXPECT_EQ(std::system(ClickAt(window, kRevealX, kRevealY).c_str()), 0);
    EXPECT_EQ(std::system(ClickAt(window, kBonusCloseX, kBonusCloseY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kDayPlateX, kDayPlateY, [](Rgb c) { return !DailyBonusDay(c); }, 10));
    EXPECT_TRUE(WaitForPixel(window, 540, 700, [](Rgb c) { return !Cream(c); }, 10)) << "the daily bonus closed";
}

}  // namespace

void ClickThroughToTheMap(unsigned long window) {
    const auto isGreen = [](Rgb c) { return Green(c); };
    ASSERT_TRUE(WaitForPixel(window, kPlayX - 150, kPlayY, isGreen, 10)) << "the title's play button";
    EXPECT_EQ(std::system(ClickAt(window, kPlayX, kPlayY).c_str()), 0);
    // The play button grows in once the map has started up and takes input;
    // a daily bonus due at the start is taken and the story's dialogues are
    // skipped on the way; an introduction the map opens (hiding the button)
    // is closed by a tap on the dimming above its panel, over the stars
    // plate, which takes no tap itself, or else by its cross. The map counts as ready once it has
    // shown its play button and no window twice in a row, as the next
    // introduction may follow a closed one.
    const auto noWindow = [](Rgb c) { return !Cream(c); };
    bool ready = false;
    for (int i = 0; i < 90 && !ready; ++i) {
        if (Orange(ShownAt(window, kDialogueSkipX, kDialogueSkipY))) {
            EXPECT_EQ(std::system(ClickAt(window, kDialogueSkipX, kDialogueSkipY).c_str()), 0);
            // The panel closes 0.35 s after the skip.
            WaitForPixel(window, kDialogueSkipX, kDialogueSkipY, [](Rgb c) { return !Orange(c); }, 2);
            continue;
        }
        if (DailyBonusDay(ShownAt(window, kDayPlateX, kDayPlateY))) {
            TakeTheDailyBonus(window);
            continue;
        }
        // The daily task's picture sits where other windows show their panel.
        const bool covered = !WaitForPixel(window, 540, 700, noWindow, 1) || Cream(ShownAt(window, 300, 1150));
        const bool playShown = WaitForPixel(window, kMapPlayX - 150, kMapPlayY, isGreen, 1);
        if (covered && !playShown) {
            // A window that keeps its dimming (the daily task's) closes with
            // its cross, where the daily bonus has its own.
            const bool dimmingTried = i % 2 == 1;
            EXPECT_EQ(std::system((dimmingTried ? ClickAt(window, kBonusCloseX, kBonusCloseY)
                                                : ClickAt(window, 870, 100)).c_str()), 0);
        }
        ready = !covered && playShown && !WaitForPixel(window, 540, 700, [](Rgb c) { return Cream(c); }, 1) &&
                Green(ShownAt(window, kMapPlayX - 150, kMapPlayY));
    }
    ASSERT_TRUE(ready) << "the map is ready: its play button, no window over it";
}

void ClickThroughToTheLevel(unsigned long window) {
    const auto isGreen = [](Rgb c) { return Green(c); };
    ClickThroughToTheMap(window);
    // The map's buttons take clicks once they have faded back in after a
    // window: the play button is pressed again until the start-level window shows.
    bool open = false;
    for (int i = 0; i < 10 && !open; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kMapPlayX, kMapPlayY).c_str()), 0);
        open = WaitForPixel(window, 540, 700, [](Rgb c) { return Cream(c); }, 2);
    }
    EXPECT_TRUE(open) << "the start-level window's panel";
    // A booster lesson darkens the window a moment after it opens; a tap on
    // the panel skips it.
    const auto lesson = [window] { return DimmedCream(ShownAt(window, 540, 700)); };
    if (WaitForPixel(window, 540, 700, [](Rgb c) { return DimmedCream(c); }, 2)) {
        for (int i = 0; i < 10 && lesson(); ++i) {
            EXPECT_EQ(std::system(ClickAt(window, 540, 700).c_str()), 0);
            WaitForPixel(window, 540, 700, [](Rgb c) { return Cream(c); }, 1);
        }
    }
    EXPECT_TRUE(WaitForPixel(window, kLevelPlayX - 150, kLevelPlayY, isGreen, 10)) << "the window's play button";
    // The window takes clicks once it has grown in: the click is tried again
    // until the loading screen covers the button.
    bool left = false;
    for (int i = 0; i < 10 && !left; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kLevelPlayX, kLevelPlayY).c_str()), 0);
        left = WaitForPixel(window, kLevelPlayX - 150, kLevelPlayY, [](Rgb c) { return !Green(c); }, 2);
    }
    EXPECT_TRUE(left) << "the window's play button leads to the level";
}

LevelRun PlayFirstLevel(const GameProcess& game, const std::filesystem::path& shots) {
    game.GiveConsent();
    LevelRun level;
    level.running = std::async(std::launch::async,
                               [&game, shots] { return game.Run("--level-screenshots '" + shots.string() + "'"); });
    level.window = WaitForTitle(game.DataFolder() / "velmoran" / "save.xml");
    if (level.window != 0) ClickThroughToTheLevel(level.window);
    return level;
}

GameRun CloseUntilQuit(unsigned long window, std::future<GameRun>& running) {
    for (int i = 0; i < 60 && running.wait_for(std::chrono::seconds(0)) != std::future_status::ready; ++i) {
        CloseWindow(window);
        running.wait_for(std::chrono::seconds(1));
    }
    if (running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        ADD_FAILURE() << "the game did not quit on close";
        return {};
    }
    return running.get();
}

}  // namespace Testing
