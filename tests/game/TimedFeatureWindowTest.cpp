#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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

// In the logical picture: the star chest's button at the top of the
// feature column, the chest on the chest window and its collect button.
constexpr int kChestButtonX = 990, kChestButtonY = 400;
// The witch cinema's button under it.
constexpr int kCinemaButtonX = 990, kCinemaButtonY = 560;
// On the cinema window's panel, between its bar and its watch button.
constexpr int kCinemaPanelX = 540, kCinemaPanelY = 1150;
// The cinema window's watch button.
constexpr int kWatchX = 540, kWatchY = 1370;
// A button's full green, not one still fading in or out.
const auto isFullGreen = [](Rgb c) { return c.g > 160 && c.r < 110; };
constexpr int kChestX = 540, kChestY = 880;
constexpr int kCollectX = 540, kCollectY = 1370;
// The gift panel's collect button on the welcome-back window.
constexpr int kGiftX = 540, kGiftY = 1360;

std::string Attribute(const std::filesystem::path& save, const char* element, const char* attribute) {
    pugi::xml_document document;
    if (!document.load_file(save.c_str())) return "no save";
    return document.child("root").child(element).attribute(attribute).value();
}

int Gold(const std::filesystem::path& save) {
    pugi::xml_document document;
    if (!document.load_file(save.c_str())) return -1;
    return document.child("root").child("balance").attribute("hardCurrency").as_int(-1);
}

// Polls the condition for up to `seconds`.
bool WaitFor(const std::function<bool()>& done, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

// Levels up to the one that opens the cinema won, with the map's other
// start-up windows seen: the daily task window (open at the map's start once
// the tasks unlock, closed only by its own buttons) and the cinema's own
// opening at the map's start, so that the cinema opens from its button.
void WonUpToTheCinema(pugi::xml_node root) { WonUpToLevelSix(root); }

// Three stars in the chest once the first level is won (its introduction
// seen): the player taps the chest's button, taps the chest, collects the
// first chest's bomb and the stars are spent.
TEST(TimedFeatureWindow, TheChestOpensFromItsButtonAndItsStarsAreSpent) {
    GameProcess game;
    MapRun map = AfterTheFirstLevel(game, [](pugi::xml_node root) {
        SeeMapIntroductions(root);
        SeeTutorials(root, {"map_stars_chest"});
        SeeStoryDialogues(root);
        SetSaved(root, "chests", "chest_stars_count", "3");
    });
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    auto& running = map.running;
    const unsigned long window = map.window;
    ASSERT_NE(window, 0u) << "the game showed no window";
    ClickThroughToTheMap(window);
    SaveWindowPicture(window, KeptPicture("chest_map.png"));

    EXPECT_EQ(std::system(ClickAt(window, kChestButtonX, kChestButtonY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kChestX, kChestY - 300, [](Rgb c) { return Cream(c); }, 10)) << "the chest window";
    // The window grows in before it takes clicks.
    EXPECT_TRUE(WaitFor([&] {
        std::system(ClickAt(window, kChestX, kChestY).c_str());
        return WaitForPixel(window, kCollectX - 150, kCollectY, [](Rgb c) { return !Green(c); }, 1);
    }, 10)) << "the open button fades as the chest opens";
    SaveWindowPicture(window, KeptPicture("chest_opening.png"));
    EXPECT_TRUE(WaitForPixel(window, kCollectX - 150, kCollectY, [](Rgb c) { return Green(c); }, 5)) << "the get button";
    SaveWindowPicture(window, KeptPicture("chest_opened.png"));
    EXPECT_EQ(std::system(ClickAt(window, kCollectX, kCollectY).c_str()), 0);
    EXPECT_TRUE(WaitFor([&] { return Attribute(save, "chests", "chests_count") == "1"; }, 10));
    EXPECT_EQ(Attribute(save, "chests", "chest_stars_count"), "0");
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Once its level is won, the cinema's button opens its window, which marks
// itself shown in the save.
TEST(TimedFeatureWindow, TheCinemaButtonOpensTheCinemasWindow) {
    GameProcess game;
    MapRun map = AfterTheFirstLevel(game, WonUpToTheCinema);
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    auto& running = map.running;
    const unsigned long window = map.window;
    ASSERT_NE(window, 0u) << "the game showed no window";
    ClickThroughToTheMap(window);
    const std::string never = Attribute(save, "witch_cinema", "last_open");
    // The map takes taps once its start-up is over: the tap is tried until the panel shows.
    const auto panel = [](Rgb c) { return Cream(c); };
    EXPECT_TRUE(WaitFor([&] {
        std::system(ClickAt(window, kCinemaButtonX, kCinemaButtonY).c_str());
        return WaitForPixel(window, kCinemaPanelX, kCinemaPanelY, panel, 1);
    }, 10)) << "its panel";
    SaveWindowPicture(window, KeptPicture("witch_cinema.png"));
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(Attribute(save, "witch_cinema", "last_open"), never) << "marked shown";
}

// Videos are offered from level 5 on: the player opens the cinema from its
// map button and watches; its first step is reached and its gold paid with
// it, and the tap on the lifted reward closes the window without paying
// again.
TEST(TimedFeatureWindow, AWatchedVideoAdvancesTheCinemasStepAndPaysItsReward) {
    if (!kDevelopmentGame) GTEST_SKIP() << kNeedsDevelopmentGame;
    GameProcess game;
    MapRun run = AfterTheFirstLevel(game, WonUpToTheCinema);
    ASSERT_NE(run.window, 0u) << "the game showed no window";
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    ClickThroughToTheMap(run.window);
    const int gold = Gold(save);
    const auto panel = [](Rgb c) { return Cream(c); };
    EXPECT_TRUE(WaitFor([&] {
        std::system(ClickAt(run.window, kCinemaButtonX, kCinemaButtonY).c_str());
        return WaitForPixel(run.window, kCinemaPanelX, kCinemaPanelY, panel, 1);
    }, 10)) << "its panel";
    ASSERT_TRUE(WaitForPixel(run.window, kWatchX - 150, kWatchY, isFullGreen, 10)) << "the watch button";
    SaveWindowPicture(run.window, KeptPicture("cinema_before_video.png"));

    // The video plays for a second and a half of the game's time; its step's
    // gold is saved with the step as it ends.
    const auto stepSaved = [&] { return Attribute(save, "witch_cinema", "views_in_chain") == "1"; };
    EXPECT_TRUE(WaitFor([&] {
        std::system(ClickAt(run.window, kWatchX, kWatchY).c_str());
        return WaitFor(stepSaved, 5);
    }, 20)) << "the first step watched";
    EXPECT_EQ(Gold(save), gold + 25);
    // The bar fills, then the chain fades and the step's gold waits on the
    // banner for a tap.
    EXPECT_TRUE(WaitForPixel(run.window, kWatchX - 150, kWatchY, panel, 10)) << "the chain faded";
    SaveWindowPicture(run.window, KeptPicture("cinema_reward.png"));
    const auto log = game.DataFolder() / "game-output.txt";
    const auto hidden = [&] { return ReadFile(log).find("WitchCinema changed state to 0") != std::string::npos; };
    EXPECT_TRUE(WaitFor([&] {
        std::system(ClickAt(run.window, kCinemaPanelX, kCinemaPanelY).c_str());
        return WaitFor(hidden, 2);
    }, 10)) << "the tap collects and the window closes";
    SaveWindowPicture(run.window, KeptPicture("cinema_collected.png"));

    const GameRun quit = CloseUntilQuit(run.window, run.running);
    EXPECT_EQ(quit.exitCode, 0) << quit.output;
    EXPECT_EQ(Gold(save), gold + 25) << "paid once, not again at the tap";
    EXPECT_EQ(Attribute(save, "witch_cinema", "total_views"), "1");
}

// The gift's rule (the second level won) holds, then three days away from
// the map (the timer's start put back): the map's start gives the gift.
TEST(TimedFeatureWindow, AfterALongAbsenceTheMapGivesTheWelcomeBackGift) {
    GameProcess game;
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    ASSERT_EQ(game.Run("--headless --play-road").exitCode, 0);
    ASSERT_NE(ReadFile(save).find("<next_reward"), std::string::npos) << "the map started the gift's timer";
    ASSERT_TRUE(EditSaves(game, [](pugi::xml_node root) {
        SeeMapIntroductions(root);
        SeeStoryDialogues(root);
    }));
    const std::string second = R"(<levels_progress id="level_002_01" state="ACTIVE" play_attempts="0" />)";
    ASSERT_NE(ReadFile(save).find(second), std::string::npos);
    const long threeDaysAgo =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count() -
        3 * 24 * 3600 - 60;
    ASSERT_TRUE(EditSaves(game, [threeDaysAgo](pugi::xml_node root) {
        SetLevelState(root, "level_002_01", "COMPLETED");
        pugi::xml_node timer = root.find_node([](pugi::xml_node node) { return std::string(node.name()) == "next_reward"; });
        timer.attribute("start_time").set_value(std::to_string(threeDaysAgo).c_str());
    }));
    const int gold = Gold(save);

    auto running = std::async(std::launch::async, [&] { return game.Run(""); });
    const unsigned long window = WaitForTitle(save);
    ASSERT_NE(window, 0u) << "the game showed no window";
    const auto isGreen = [](Rgb c) { return Green(c); };
    ASSERT_TRUE(WaitForPixel(window, kPlayX - 150, kPlayY, isGreen, 10)) << "the title's play button";
    EXPECT_EQ(std::system(ClickAt(window, kPlayX, kPlayY).c_str()), 0);
    // The map's start may pay more (its free tasks); the gift pays its 200.
    EXPECT_TRUE(WaitFor([&] { return Gold(save) >= gold + 200; }, 60)) << "the gift is paid as it opens";
    EXPECT_TRUE(WaitForPixel(window, kGiftX - 150, kGiftY, isGreen, 10)) << "the gift's collect button";
    SaveWindowPicture(window, KeptPicture("welcome_back.png"));
    // The gift opens before its button takes clicks; the log tells the window hid.
    const auto log = game.DataFolder() / "game-output.txt";
    const auto hidden = [&] { return ReadFile(log).find("WelcomeBackWindow changed state to 0") != std::string::npos; };
    EXPECT_TRUE(WaitFor([&] {
        std::system(ClickAt(window, kGiftX, kGiftY).c_str());
        return WaitFor(hidden, 2);
    }, 10)) << "it closes";
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GE(Gold(save), gold + 200);
    EXPECT_EQ(ReadFile(save).find("start_time=\"" + std::to_string(threeDaysAgo) + "\""), std::string::npos)
        << "the next gift's timer starts again";
}

}  // namespace
}  // namespace Testing
