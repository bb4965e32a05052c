#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include <pugixml.hpp>

#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/game/WindowPicture.h"

namespace Testing {
namespace {

// In the game's logical picture: the map's tasks button, the pay button of
// the tasks window's first row, the episode ring (its right and its upper
// left) and the gift's collect button.
constexpr int kTasksX = 140, kTasksY = 1660;
constexpr int kPayX = 820, kPayY = 680;
constexpr int kRingRightX = 650, kRingY = 1260;
constexpr int kRingUpperLeftX = 462, kRingUpperLeftY = 1182;
constexpr int kClaimX = 540, kClaimY = 1360;
// The mended house on the map, and in the choice window its third look and
// the apply button.
constexpr int kHouseX = 270, kHouseY = 1200;
constexpr int kThirdLookX = 820, kLookY = 900;
constexpr int kApplyX = 540, kApplyY = 1370;

bool Golden(Rgb c) { return c.r > 200 && c.g > 150 && c.b < 110; }

std::string Attribute(const std::filesystem::path& save, const char* element, const char* id, const char* attribute) {
    pugi::xml_document document;
    if (!document.load_file(save.c_str())) return "no save";
    const pugi::xml_node node = document.child("root").child(element).find_child_by_attribute("id", id);
    return node ? node.attribute(attribute).value() : "no record";
}

int Gold(const std::filesystem::path& save) {
    pugi::xml_document document;
    if (!document.load_file(save.c_str())) return -1;
    return document.child("root").child("balance").attribute("hardCurrency").as_int();
}

// The first level won by the road player, then these tasks paid with these
// stars and every story dialogue already seen.
std::filesystem::path StoryAfterTheFirstWin(const GameProcess& game, const std::string& tasks) {
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    EXPECT_EQ(game.Run("--headless --play-road").exitCode, 0);
    std::string text = ReadFile(save);
    const auto at = text.find("<tasks />");
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at, 9, "<tasks>" + tasks + "</tasks>");
    for (auto shown = text.find("\"NOT_SHOWN\""); shown != std::string::npos; shown = text.find("\"NOT_SHOWN\""))
        text.replace(shown, 11, "\"SHOWN\"");
    std::ofstream(save) << text;
    return save;
}

std::string Paid(const char* id, int stars) {
    return std::string("<reward_received id=\"") + id + "\" state=\"COMPLETED\" stars=\"" + std::to_string(stars) + "\"/>";
}

// Three of the first episode's four stars are in: the ring fills to three
// quarters as the tasks open; paying the fourth fills it, and the episode's
// gift is collected in the window.
TEST(StoryWindow, TheEpisodeRingFillsWithTheTasksStarsAndAFullOneGivesItsGift) {
    GameProcess game;
    // A task's saved stars never pass what it asks for, so the three come
    // from three tasks.
    const auto save = StoryAfterTheFirstWin(
        game, Paid("unlock_zone_01", 1) + Paid("unlock_characters_zone_01", 1) + Paid("fix_house_zone_01", 1));
    auto running = std::async(std::launch::async, [&] { return game.Run(""); });
    const unsigned long window = WaitForTitle(save);
    ASSERT_NE(window, 0u) << "the game showed no window";
    ClickThroughToTheMap(window);

    EXPECT_EQ(std::system(ClickAt(window, kTasksX, kTasksY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kRingRightX, kRingY, Golden, 10)) << "the ring's right, filled";
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("episode-three-quarters.png")));
    EXPECT_FALSE(Golden(ShownAt(window, kRingUpperLeftX, kRingUpperLeftY))) << "the ring's last quarter, empty";

    const int gold = Gold(save);
    for (int i = 0; i < 10 && Attribute(save, "tasks", "unlock_pet_owl", "state") != "COMPLETED"; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kPayX, kPayY).c_str()), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    ASSERT_EQ(Attribute(save, "tasks", "unlock_pet_owl", "state"), "COMPLETED");
    // The window closes itself once the owl's cage has reacted.
    EXPECT_TRUE(WaitForPixel(window, kRingRightX, kRingY, [](Rgb c) { return !Golden(c) && !Cream(c); }, 15));
    std::this_thread::sleep_for(std::chrono::seconds(4));

    EXPECT_EQ(std::system(ClickAt(window, kTasksX, kTasksY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kRingUpperLeftX, kRingUpperLeftY, Golden, 10)) << "the ring, full";
    EXPECT_TRUE(WaitForPixel(window, kClaimX - 140, kClaimY, [](Rgb c) { return Green(c); }, 10)) << "the gift's button";
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("episode-gift.png")));
    EXPECT_EQ(Attribute(save, "episodes", "ep_01", "value"), "True");
    EXPECT_EQ(Gold(save), gold + 50 + 200) << "the owl's task and the episode's gift";
    EXPECT_EQ(std::system(ClickAt(window, kClaimX, kClaimY).c_str()), 0);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("episode-next.png")));
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The old house is mended on a save from before its looks existed: it shows
// its first look; a hold on it opens the choice, and the third look applied
// dresses it on the map and in the save.
TEST(StoryWindow, AHoldOnTheMendedHouseChoosesItsLook) {
    GameProcess game;
    const auto save = StoryAfterTheFirstWin(game, Paid("unlock_zone_01", 1) + Paid("unlock_characters_zone_01", 1) +
                                                      Paid("unlock_pet_owl", 1) + Paid("fix_house_zone_01", 2));
    auto running = std::async(std::launch::async, [&] { return game.Run(""); });
    const unsigned long window = WaitForTitle(save);
    ASSERT_NE(window, 0u) << "the game showed no window";
    ClickThroughToTheMap(window);
    EXPECT_TRUE(WaitForPixel(window, kHouseX, kHouseY, [](Rgb c) { return c.r > c.b + 60; }, 10)) << "the house, orange";
    EXPECT_EQ(Attribute(save, "quest_customization_controller", "fix_house_zone_01", "view_index"), "0");

    EXPECT_EQ(std::system(HoldAt(window, kHouseX, kHouseY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kApplyX - 140, kApplyY, [](Rgb c) { return Green(c); }, 10)) << "the apply button";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(std::system(ClickAt(window, kThirdLookX, kLookY).c_str()), 0);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("customization-window.png")));
    EXPECT_EQ(Attribute(save, "quest_customization_controller", "fix_house_zone_01", "in_progress"), "True");
    EXPECT_EQ(std::system(ClickAt(window, kApplyX, kApplyY).c_str()), 0);
    for (int i = 0; i < 20 && Attribute(save, "quest_customization_controller", "fix_house_zone_01", "in_progress") != "False"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(Attribute(save, "quest_customization_controller", "fix_house_zone_01", "view_index"), "2");
    EXPECT_TRUE(WaitForPixel(window, kHouseX, kHouseY, [](Rgb c) { return Green(c); }, 10)) << "the house, green";
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("customization-applied.png")));
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace Testing
