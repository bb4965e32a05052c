#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include <pugixml.hpp>

#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/game/WindowPicture.h"

namespace Testing {
namespace {

// In the game's logical picture: the wheel window's panel beside the wheel,
// its spin button (the stop button in its place while the wheel turns) and
// the gift's collect button.
constexpr int kPanelX = 130, kPanelY = 1150;
constexpr int kSpinX = 540, kSpinY = 1370;
constexpr int kCollectX = 540, kCollectY = 1360;

const auto isGreen = [](Rgb c) { return Green(c); };

pugi::xml_node SavedWheel(pugi::xml_document& save, const GameProcess& game) {
    save.load_file((game.DataFolder() / "velmoran" / "save.xml").c_str());
    return save.child("root").child("fortune_wheel");
}

bool WaitForSavedSpins(const GameProcess& game, bool free, bool paid) {
    for (int i = 0; i < 100; ++i) {
        pugi::xml_document save;
        const pugi::xml_node wheel = SavedWheel(save, game);
        if (wheel.attribute("has_free_spin").as_bool(!free) == free &&
            wheel.attribute("has_paid_spin").as_bool(!paid) == paid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// A free spin granted earlier opens the wheel at the map's start. Spun and
// stopped, the wheel comes to rest and the gift shows the prize; collected,
// the window closes. The spin is used (and the paid one offered) from the
// spin press on.
TEST(FortuneWheelWindow, TheFreeWheelIsSpunAndItsPrizeCollected) {
    GameProcess game;
    game.GiveConsent();
    ASSERT_TRUE(SaveWithReplaced(game, {{R"(has_free_spin="False")", R"(has_free_spin="True")"},
                                        {R"(force_show="False")", R"(force_show="True")"}}));
    std::future<GameRun> running = std::async(std::launch::async, [&game] { return game.Run(""); });
    const unsigned long window = WaitForTitle(game.DataFolder() / "velmoran" / "save.xml");
    ASSERT_NE(window, 0u) << "the game showed no window";
    ASSERT_TRUE(WaitForPixel(window, kPlayX - 150, kPlayY, isGreen, 10)) << "the title's play button";
    EXPECT_EQ(std::system(ClickAt(window, kPlayX, kPlayY).c_str()), 0);

    ASSERT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return Cream(c); }, 60)) << "the wheel's panel";
    ASSERT_TRUE(WaitForPixel(window, kSpinX - 150, kSpinY, isGreen, 10)) << "the spin button";
    SaveWindowPicture(window, KeptPicture("wheel.png"));
    bool spinning = false;
    for (int i = 0; i < 5 && !spinning; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kSpinX, kSpinY).c_str()), 0);
        spinning = WaitForSavedSpins(game, false, true);
    }
    ASSERT_TRUE(spinning) << "the spin press uses the free spin and offers the paid one";
    SaveWindowPicture(window, KeptPicture("wheel_spinning.png"));
    EXPECT_EQ(std::system(ClickAt(window, kSpinX, kSpinY).c_str()), 0);  // stop

    // Braking takes up to 15 s, the gift comes 2 s after the rest.
    ASSERT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return !Cream(c); }, 30)) << "the wheel faded out";
    ASSERT_TRUE(WaitForPixel(window, kCollectX - 150, kCollectY, isGreen, 10)) << "the gift's collect button";
    SaveWindowPicture(window, KeptPicture("wheel_prize.png"));
    bool collected = false;
    for (int i = 0; i < 5 && !collected; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kCollectX, kCollectY).c_str()), 0);
        collected = WaitForPixel(window, kCollectX - 150, kCollectY, [](Rgb c) { return !Green(c); }, 3);
    }
    EXPECT_TRUE(collected) << "the gift closed";
    SaveWindowPicture(window, KeptPicture("wheel_collected.png"));

    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    pugi::xml_document save;
    EXPECT_FALSE(SavedWheel(save, game).attribute("force_show").as_bool(true)) << "opened by itself once";
}

}  // namespace
}  // namespace Testing
