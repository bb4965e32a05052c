#pragma once
// A player's clicks, swipes and looks at the game's window, at points of
// the game's logical picture (1080 x 1920, from the top).
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "tests/game/GameProcess.h"

namespace Testing {

// Where the title's play button sits, the map's, and the start-level window's.
inline constexpr int kPlayX = 540, kPlayY = 1320;
inline constexpr int kMapPlayX = 540, kMapPlayY = 1660;
inline constexpr int kLevelPlayX = 540, kLevelPlayY = 1370;
// The first level's 7 x 7 board: the middle of its middle cell; its cells are 105 pixels apart.
inline constexpr int kCellStep = 105;
inline constexpr int kBoardMiddleX = 540, kBoardMiddleY = 1027;

inline bool Green(Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; }
inline bool Cream(Rgb c) { return c.r > 200 && c.g > 190 && c.b > 150; }
// The story dialogue panel's skip button, orange, and its next button; a
// point of the skip button beside its label.
inline constexpr int kDialogueSkipX = 840, kDialogueSkipY = 260;
inline constexpr int kDialogueNextX = 870, kDialogueNextY = 1730;
inline bool Orange(Rgb c) { return c.r > 200 && c.g > 100 && c.g < 170 && c.b < 90; }
// A window's panel under a lesson's half-dark layer.
inline bool DimmedCream(Rgb c) { return c.r > 80 && c.r < 140 && c.g > 75 && c.g < 135 && c.b > 50 && c.b < 120; }

// An xdotool click at a point of the picture.
std::string ClickAt(unsigned long window, int x, int y);
// The same, the button held for 0.6 s before it is released.
std::string HoldAt(unsigned long window, int x, int y);
// An xdotool press of the back key (Escape) with the mouse over the window,
// which gives it the keyboard.
std::string PressBackKey(unsigned long window);
// An xdotool drag of the mouse from the first level's cell to the next one
// to the right or up, as a player swipes.
std::string Swipe(unsigned long window, int col, int row, bool up);
// An xdotool press held and dragged down from one point to a lower one in
// small steps, as a finger drags.
std::string Drag(unsigned long window, int x, int fromY, int toY);
// The window's colour now at a point of the picture.
Rgb ShownAt(unsigned long window, int x, int y);

// Waits up to `seconds` for the point to show what `shows` asks for.
template <class Shows>
bool WaitForPixel(unsigned long window, int x, int y, Shows shows, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (shows(ShownAt(window, x, y))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// As WaitForPixel, skipping every story dialogue that opens on the way.
bool WaitSkippingDialogues(unsigned long window, int x, int y, const std::function<bool(Rgb)>& shows, int seconds);

// Waits for the game's window and, with the consent given, for the title to
// have saved the game state; returns the window (0 if none showed).
unsigned long WaitForTitle(const std::filesystem::path& save);
// A real click on the title's play button, then the map ready for input with
// no window over it: the story dialogues on the way are skipped, a daily
// bonus due at the map's start is taken from its first day and the map's
// introductions are closed.
void ClickThroughToTheMap(unsigned long window);
// Where the daily bonus's first day and its reveal's button sit, and its close button.
inline constexpr int kDay1X = 210, kDay1Y = 710;
inline constexpr int kRevealX = 540, kRevealY = 1290;
inline constexpr int kBonusCloseX = 930, kBonusCloseY = 370;
// Real clicks on the play buttons of the title, the map and the start-level
// window, until the level loads.
void ClickThroughToTheLevel(unsigned long window);
struct LevelRun {
    std::future<GameRun> running;
    unsigned long window = 0;  // 0 if none showed
};
// Runs the game with the consent given and its level pictures written into
// `shots`, and clicks through to the first level.
LevelRun PlayFirstLevel(const GameProcess& game, const std::filesystem::path& shots);

// A close sent while the window is still being set up can be lost, so it is
// sent again until the game has gone, for at most a minute.
GameRun CloseUntilQuit(unsigned long window, std::future<GameRun>& running);

}  // namespace Testing
