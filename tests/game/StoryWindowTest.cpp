#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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

// In the game's logical picture: the middles of the dialogue panel's two
// portraits, and the caged owl on the first zone as the map looks at it.
constexpr int kLeftX = 290, kRightX = 790, kPortraitY = 1150;
constexpr int kOwlX = 821, kOwlY = 318;
constexpr int kBubbleX = 700, kBubbleY = 180;

bool Purple(Rgb c) { return c.b > c.g + 60 && c.r > c.g + 30; }
bool Blue(Rgb c) { return c.b > c.r + 80 && c.b > c.g + 40; }
bool Brown(Rgb c) { return c.r > c.b + 50 && c.r > 100 && c.r < 200; }
bool White(Rgb c) { return c.r > 235 && c.g > 235 && c.b > 235; }

std::string DialogueState(const std::filesystem::path& save, const std::string& id) {
    pugi::xml_document document;
    if (!document.load_file(save.c_str())) return "no save";
    const pugi::xml_node record = document.child("root").child("dialogues").find_child_by_attribute("id", id.c_str());
    return record ? record.attribute("state").value() : "no record";
}

bool WaitForDialogueState(const std::filesystem::path& save, const std::string& id, const std::string& state) {
    for (int i = 0; i < 100 && DialogueState(save, id) != state; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return DialogueState(save, id) == state;
}

// The road's player wins the first level; back on the map in the window the
// witch arrives: her dialogue is played through with the next button, the
// one after it is skipped, and the map then takes input with the caged owl
// on the first zone calling out from its bubble.
TEST(StoryWindow, AfterTheFirstWinTheOpeningDialoguesPlayThroughWithClicks) {
    GameProcess game;
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    const GameRun road = game.Run("--headless --play-road");
    ASSERT_NE(road.output.find("result=won"), std::string::npos) << road.output;
    EXPECT_EQ(DialogueState(save, "unlock_zone_01"), "NOT_SHOWN");
    ASSERT_TRUE(EditSaves(game, SeeMapIntroductions));

    auto running = std::async(std::launch::async, [&game] { return game.Run(""); });
    const unsigned long window = WaitForTitle(save);
    ASSERT_NE(window, 0u) << "the game showed no window";
    ASSERT_TRUE(WaitForPixel(window, kPlayX - 150, kPlayY, [](Rgb c) { return Green(c); }, 10)) << "the title";
    EXPECT_EQ(std::system(ClickAt(window, kPlayX, kPlayY).c_str()), 0);

    ASSERT_TRUE(WaitForPixel(window, kDialogueSkipX, kDialogueSkipY, Orange, 60)) << "the first dialogue";
    EXPECT_TRUE(WaitForPixel(window, kRightX, kPortraitY, Purple, 5)) << "the witch speaks from the right";
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("story-dialogue-witch.png")));

    // The panel grows in before its buttons take clicks: the next is tried
    // again until the villagers speak.
    bool villagers = false;
    for (int i = 0; i < 10 && !villagers; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kDialogueNextX, kDialogueNextY).c_str()), 0);
        villagers = WaitForPixel(window, kLeftX, kPortraitY, Blue, 2);
    }
    ASSERT_TRUE(villagers) << "the villagers speak from the left";
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("story-dialogue-villagers.png")));
    EXPECT_EQ(DialogueState(save, "unlock_zone_01"), "NOT_SHOWN");
    EXPECT_EQ(std::system(ClickAt(window, kDialogueNextX, kDialogueNextY).c_str()), 0);
    EXPECT_TRUE(WaitForDialogueState(save, "unlock_zone_01", "SHOWN")) << "played to its end";

    // The next dialogue opens at the chain's second check, a moment after
    // the panel closed, the witch speaking first; skipped, it counts as shown.
    ASSERT_TRUE(WaitForPixel(window, kRightX, kPortraitY, Purple, 20)) << "the second dialogue";
    EXPECT_TRUE(Orange(ShownAt(window, kDialogueSkipX, kDialogueSkipY)));
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("story-dialogue-second.png")));
    for (int i = 0; i < 10 && DialogueState(save, "unlock_zone_01_02") != "SHOWN"; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kDialogueSkipX, kDialogueSkipY).c_str()), 0);
        WaitForDialogueState(save, "unlock_zone_01_02", "SHOWN");
    }
    EXPECT_EQ(DialogueState(save, "unlock_zone_01_02"), "SHOWN") << "skipped";

    EXPECT_TRUE(WaitForPixel(window, kMapPlayX - 150, kMapPlayY, [](Rgb c) { return Green(c); }, 30))
        << "the map is ready: its play button";
    EXPECT_FALSE(Orange(ShownAt(window, kDialogueSkipX, kDialogueSkipY))) << "no dialogue is left open";
    // The camera settles on the zone.
    EXPECT_TRUE(WaitForPixel(window, kOwlX, kOwlY, Brown, 5)) << "the owl in its cage";
    // Its bubble comes a second after it starts speaking.
    EXPECT_TRUE(WaitForPixel(window, kBubbleX, kBubbleY, White, 12)) << "the owl's speech bubble";
    EXPECT_TRUE(SaveWindowPicture(window, KeptPicture("story-map-owl.png")));
    const GameRun quit = CloseUntilQuit(window, running);
    EXPECT_EQ(quit.exitCode, 0) << quit.output;
    EXPECT_EQ(DialogueState(save, "unlock_characters_zone_01"), "NOT_SHOWN");
}

}  // namespace
}  // namespace Testing
