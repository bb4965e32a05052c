#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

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

// The heads-up gold's number over the window, and the wheel's timer.
constexpr int kGoldLeft = 490, kGoldTop = 80, kGoldRight = 640, kGoldBottom = 120;
constexpr int kTimerLeft = 430, kTimerTop = 465, kTimerRight = 650, kTimerBottom = 495;

const auto isGreen = [](Rgb c) { return Green(c); };

// What a part of the picture shows, point by point.
std::vector<Rgb> Sampled(unsigned long window, int left, int top, int right, int bottom) {
    std::vector<Rgb> points;
    for (int y = top; y <= bottom; y += 5)
        for (int x = left; x <= right; x += 5) points.push_back(ShownAt(window, x, y));
    return points;
}

bool Same(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].r - b[i].r) > 8 || std::abs(a[i].g - b[i].g) > 8 || std::abs(a[i].b - b[i].b) > 8) return false;
    return true;
}

std::vector<Rgb> ShownGold(unsigned long window) { return Sampled(window, kGoldLeft, kGoldTop, kGoldRight, kGoldBottom); }

// The timer once the window stands still: two samples alike, for up to 3 s.
std::vector<Rgb> ShownTimer(unsigned long window) {
    std::vector<Rgb> last = Sampled(window, kTimerLeft, kTimerTop, kTimerRight, kTimerBottom);
    for (int i = 0; i < 30; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::vector<Rgb> now = Sampled(window, kTimerLeft, kTimerTop, kTimerRight, kTimerBottom);
        if (Same(now, last)) return now;
        last = std::move(now);
    }
    return last;
}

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
// spin press on, but the timer counts the free spin's time while the wheel
// turns, and the heads-up gold shows the prize (every sector 100 gold here)
// only once its coins have landed. The paid wheel's product is not sold, so
// that no paid wheel follows.
TEST(FortuneWheelWindow, TheFreeWheelIsSpunAndItsPrizeCollected) {
    GameProcess game;
    game.GiveConsent();
    ASSERT_TRUE(game.EditDefinitions([](pugi::xml_node root) {
        pugi::xml_node wheel = root.child("common").child("fortune_wheel");
        wheel.attribute("purchase_id").set_value("not_sold");
        for (pugi::xml_node reward : wheel.child("free_rewards").children("reward")) {
            reward.attribute("reward_type").set_value("CURRENCY");
            reward.attribute("count").set_value("100");
        }
    }));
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
    // Faded in whole: the spin button's full green.
    ASSERT_TRUE(WaitForPixel(window, kSpinX - 150, kSpinY, [](Rgb c) { return c.g > 160 && c.r < 110; }, 5));
    const std::vector<Rgb> freeTime = ShownTimer(window);
    bool spinning = false;
    for (int i = 0; i < 5 && !spinning; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kSpinX, kSpinY).c_str()), 0);
        spinning = WaitForSavedSpins(game, false, true);
    }
    ASSERT_TRUE(spinning) << "the spin press uses the free spin and offers the paid one";
    // Sampled as the wheel turns, the window at rest: the prize is paid but not yet shown.
    const std::vector<Rgb> goldBefore = ShownGold(window);
    SaveWindowPicture(window, KeptPicture("wheel_spinning.png"));
    EXPECT_TRUE(Same(ShownTimer(window), freeTime))
        << "the free spin's time while the wheel turns";
    EXPECT_EQ(std::system(ClickAt(window, kSpinX, kSpinY).c_str()), 0);  // stop

    // Braking takes up to 15 s, the gift comes 2 s after the rest.
    ASSERT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return !Cream(c); }, 30)) << "the wheel faded out";
    ASSERT_TRUE(WaitForPixel(window, kCollectX - 150, kCollectY, isGreen, 10)) << "the gift's collect button";
    SaveWindowPicture(window, KeptPicture("wheel_prize.png"));
    EXPECT_TRUE(Same(ShownGold(window), goldBefore)) << "the gold as it was, during the claim";
    bool collected = false;
    for (int i = 0; i < 5 && !collected; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kCollectX, kCollectY).c_str()), 0);
        collected = WaitForPixel(window, kCollectX - 150, kCollectY, [](Rgb c) { return !Green(c); }, 3);
    }
    EXPECT_TRUE(collected) << "the gift closed";
    // The coins land within about 2 s, counted in half a second more.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    SaveWindowPicture(window, KeptPicture("wheel_collected.png"));
    EXPECT_FALSE(Same(ShownGold(window), goldBefore)) << "the gold counted up once the coins landed";

    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    pugi::xml_document save;
    EXPECT_FALSE(SavedWheel(save, game).attribute("force_show").as_bool(true)) << "opened by itself once";
}

}  // namespace
}  // namespace Testing
