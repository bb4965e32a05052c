#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "tests/game/EditedSaves.h"
#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/game/WindowPicture.h"

namespace Testing {
namespace {

// The bomb opened with two in stock and the rocket opened with none; the
// lamp is not opened.
constexpr const char* kBombAndRocket =
    R"(<boosters early_access="False">)"
    R"(<booster id="startup_bomb" count="2" opened="True" unlimited="False" />)"
    R"(<booster id="startup_rocket" count="0" opened="True" unlimited="False" /></boosters>)";

// In the logical picture, the start-level window's row: the middle of each
// button, and the corner that holds its count, plus or padlock.
constexpr int kRowY = 1150, kBombX = 340, kRocketX = 540, kLampX = 740;
constexpr int kCornerDx = 60, kCornerDy = 60;
// The lives plate of the map's top panel.
constexpr int kTopPanelX = 300, kTopPanelY = 130;

bool Brown(Rgb c) { return c.r > c.b + 50 && c.g > c.b + 20 && c.r < 200; }
// The veil over a locked booster: a dull grey.
bool Veiled(Rgb c) { return std::abs(c.r - c.b) < 30 && std::abs(c.g - c.b) < 30 && c.r > 80 && c.r < 170; }

// Taps the point until the window shows what `shows` asks for there: the
// window takes taps once it has grown in.
template <class Shows>
bool TapUntil(unsigned long window, int x, int y, int atX, int atY, Shows shows) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, x, y).c_str()), 0);
        if (WaitForPixel(window, atX, atY, shows, 2)) return true;
    }
    return false;
}

int SavedCount(const std::filesystem::path& save, const std::string& booster) {
    const std::string text = ReadFile(save);
    const auto at = text.find("<booster id=\"" + booster + "\" count=\"");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + text.find("count=\"", at) + 7);
}

// On the map's start-level window the bomb shows its stock, the empty rocket
// its plus and the lamp, not opened, its padlock. A tap chooses the bomb, a
// tap on the lamp warns, and the chosen bomb goes to the level.
TEST(StartLevelBoostersWindow, TheButtonsShowTheirStatesAndTheChosenBoosterGoesToTheLevel) {
    GameProcess game;
    game.GiveConsent();
    ASSERT_TRUE(SaveWithBoosters(game, kBombAndRocket));
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    auto running = std::async(std::launch::async, [&] { return game.Run(""); });
    const unsigned long window = WaitForTitle(save);
    ASSERT_NE(window, 0u) << "the game showed no window";
    const auto isGreen = [](Rgb c) { return Green(c); };
    ClickThroughToTheMap(window);
    EXPECT_EQ(std::system(ClickAt(window, kMapPlayX, kMapPlayY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kLevelPlayX - 150, kLevelPlayY, isGreen, 10)) << "the window's play button";
    // The window has faded in once the map's top panel is dimmed behind it.
    EXPECT_TRUE(WaitForPixel(window, kTopPanelX, kTopPanelY, [](Rgb c) { return !Cream(c); }, 5)) << "the dimming";

    EXPECT_TRUE(WaitForPixel(window, kBombX + kCornerDx - 28, kRowY + kCornerDy - 30, Brown, 5)) << "the bomb's count";
    EXPECT_TRUE(Cream(ShownAt(window, kBombX - 60, kRowY - 60))) << "the bomb's plate";
    EXPECT_TRUE(Green(ShownAt(window, kRocketX + kCornerDx + 17, kRowY + kCornerDy + 17))) << "the rocket's plus";
    EXPECT_TRUE(Veiled(ShownAt(window, kLampX - 60, kRowY - 60))) << "the lamp's veil";
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("start-level-boosters.png")));

    EXPECT_TRUE(TapUntil(window, kBombX, kRowY, kBombX - 60, kRowY - 60, isGreen)) << "the bomb chosen";
    EXPECT_EQ(std::system(ClickAt(window, kLampX, kRowY).c_str()), 0);
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("start-level-boosters-chosen.png")));
    EXPECT_TRUE(Veiled(ShownAt(window, kLampX - 60, kRowY - 60))) << "the lamp stays locked";

    EXPECT_TRUE(TapUntil(window, kLevelPlayX, kLevelPlayY, kLevelPlayX - 150, kLevelPlayY,
                         [](Rgb c) { return !Green(c); }))
        << "the window's play button leads to the level";
    for (int i = 0; i < 300 && SavedCount(save, "startup_bomb") != 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(SavedCount(save, "startup_bomb"), 1) << "the level took the chosen bomb";
    EXPECT_EQ(SavedCount(save, "startup_rocket"), 0);
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The middle of the start-level window's cross, red also under a lesson's dark.
constexpr int kCrossX = 929, kCrossY = 467;
bool Red(Rgb c) { return c.r > c.g + 60 && c.r > c.b + 60; }

// Presses the map's play button until the start-level window shows.
bool OpenTheStartWindow(unsigned long window) {
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kMapPlayX, kMapPlayY).c_str()), 0);
        if (WaitForPixel(window, kCrossX, kCrossY, Red, 3)) return true;
    }
    return false;
}

// The lesson's message on its plate, below the booster row: a point beside
// its text, where the window's panel lies under the lesson's dark.
constexpr int kLessonPlateX = 230, kLessonPlateY = 1437;

// The lesson's dark over the window, then its message.
bool WaitForTheLesson(unsigned long window) {
    return WaitForPixel(window, 540, 700, [](Rgb c) { return DimmedCream(c); }, 5) &&
           WaitForPixel(window, kLessonPlateX, kLessonPlateY, [](Rgb c) { return Cream(c); }, 3);
}

bool Dark(Rgb c) { return c.r < 120 && c.g < 120 && c.b < 120; }

// The bomb's lesson left with the back key: the window closes, the next one
// teaches the bomb again with its button lit in its slot, the skipped lesson
// leaves the bomb's button with its stock, and the next level's own lesson
// (the hat's, on level 4) runs. The lesson's message leaves the goals in sight.
TEST(StartLevelBoostersWindow, ALessonLeftByTheBackKeyKeepsItsButtonAndTheLaterLessons) {
    GameProcess game;
    game.GiveConsent();
    ASSERT_TRUE(SaveWithReplaced(game, {}));
    ASSERT_TRUE(EditSaves(game, [](pugi::xml_node root) {
        for (const char* level : {"level_001_01", "level_002_01", "level_003_01"}) SetLevelState(root, level, "COMPLETED");
        SetLevelState(root, "level_004_01", "ACTIVE");
        SeeTutorials(root, {"intro_startup_bomb"});
    }));
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    auto running = std::async(std::launch::async, [&] { return game.Run(""); });
    const unsigned long window = WaitForTitle(save);
    ASSERT_NE(window, 0u) << "the game showed no window";
    ClickThroughToTheMap(window);
    ASSERT_TRUE(OpenTheStartWindow(window)) << "the start-level window";
    const auto isCream = [](Rgb c) { return Cream(c); };
    const bool taught = WaitForTheLesson(window);
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("start-level-lesson.png")));
    ASSERT_TRUE(taught) << "the bomb's lesson";
    EXPECT_TRUE(DimmedCream(ShownAt(window, 540, 700))) << "the goals plate in sight under the dark";
    EXPECT_EQ(std::system(PressBackKey(window).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kMapPlayX - 150, kMapPlayY, [](Rgb c) { return Green(c); }, 10))
        << "the back key closes the window";

    ASSERT_TRUE(OpenTheStartWindow(window)) << "the start-level window again";
    EXPECT_TRUE(WaitForTheLesson(window)) << "the bomb taught again";
    EXPECT_TRUE(Cream(ShownAt(window, kBombX - 60, kRowY - 60))) << "the bomb's button lit in its slot";
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("start-level-lesson-again.png")));
    for (int i = 0; i < 10 && Cream(ShownAt(window, kLessonPlateX, kLessonPlateY)); ++i) {
        EXPECT_EQ(std::system(ClickAt(window, 540, 700).c_str()), 0);
        WaitForPixel(window, 540, 700, isCream, 1);
    }
    EXPECT_TRUE(WaitForPixel(window, kBombX + kCornerDx - 28, kRowY + kCornerDy - 30, Brown, 5)) << "the bomb's count";

    EXPECT_TRUE(TapUntil(window, kLevelPlayX, kLevelPlayY, kLevelPlayX - 150, kLevelPlayY,
                         [](Rgb c) { return !Green(c); }))
        << "the window's play button leads to the level";
    EXPECT_TRUE(WaitForPixel(window, 540, 60, isCream, 30)) << "the level's top panel";
    EXPECT_TRUE(WaitForPixel(window, 540, 60, Dark, 30)) << "the hat's lesson darkens the level";
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace Testing
