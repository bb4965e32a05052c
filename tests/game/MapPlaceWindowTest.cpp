#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include <pugixml.hpp>

#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"

namespace Testing {
namespace {

// In the game's logical picture, with the map's camera on the first zone as
// it opens: the dragon's wall quest, a point the second zone's fog covers
// once the map is dragged down, and a dot of the level road that the camera
// leaves below the screen when it looks at the first zone's next task.
constexpr int kQuestX = 870, kQuestY = 1140;
constexpr int kFogX = 540, kFogY = 250;
constexpr int kRoadDotX = 420, kRoadDotY = 1410;
constexpr int kRoadDotAfterFocusY = 1830;
// The tasks window's panel, below its rows, and its first row's pay button.
constexpr int kPanelX = 150, kPanelY = 1400;
constexpr int kPayX = 820, kPayY = 680;
constexpr int kTasksX = 140, kTasksY = 1660;

bool Fog(Rgb c) { return c.b > 200 && c.r > 180 && c.b >= c.r; }
bool RoadDot(Rgb c) { return c.r > 225 && c.g > 200 && c.b > 120 && c.b < 190; }

std::string TaskState(const std::filesystem::path& save, const std::string& taskId) {
    pugi::xml_document document;
    if (!document.load_file(save.c_str())) return "no save";
    const pugi::xml_node task = document.child("root").child("tasks").find_child_by_attribute("id", taskId.c_str());
    return task ? task.attribute("state").value() : "no record";
}

struct MapRun {
    std::future<GameRun> running;
    unsigned long window = 0;
};

// The road's player wins the first level (its star pays the first task);
// then the game runs in the window as far as the ready map.
MapRun OnTheMap(const GameProcess& game, const std::filesystem::path& save) {
    EXPECT_EQ(game.Run("--headless --play-road").exitCode, 0);
    MapRun run;
    run.running = std::async(std::launch::async, [&game] { return game.Run(""); });
    run.window = WaitForTitle(save);
    if (run.window != 0) ClickThroughToTheMap(run.window);
    return run;
}

TEST(MapPlaceWindow, ATapOnAQuestOpensTheTasksAndTheMouseDragsTheMapUpToTheFoggedZone) {
    GameProcess game;
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    MapRun run = OnTheMap(game, save);
    ASSERT_NE(run.window, 0u) << "the game showed no window";

    // The loading screen fading out over the map takes the first taps: the
    // tap is tried again until the window shows.
    bool open = false;
    for (int i = 0; i < 10 && !open; ++i) {
        EXPECT_EQ(std::system(ClickAt(run.window, kQuestX, kQuestY).c_str()), 0);
        open = WaitForPixel(run.window, kPanelX, kPanelY, [](Rgb c) { return Cream(c); }, 2);
    }
    ASSERT_TRUE(open) << "the tasks window, opened by the quest";
    EXPECT_EQ(std::system(PressBackKey(run.window).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(run.window, kPanelX, kPanelY, [](Rgb c) { return !Cream(c); }, 10)) << "closed";

    EXPECT_FALSE(Fog(ShownAt(run.window, kFogX, kFogY))) << "the first zone fills the screen";
    EXPECT_EQ(std::system(Drag(run.window, 540, 500, 1500).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(run.window, kFogX, kFogY, Fog, 5)) << "the second zone's fog came down into view";
    const GameRun ended = CloseUntilQuit(run.window, run.running);
    EXPECT_EQ(ended.exitCode, 0) << ended.output;
}

TEST(MapPlaceWindow, AfterAWinPaysTheFirstTaskTheCameraMovesUpToTheNextTask) {
    GameProcess game;
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    MapRun run = OnTheMap(game, save);
    ASSERT_NE(run.window, 0u) << "the game showed no window";
    EXPECT_TRUE(WaitForPixel(run.window, kRoadDotX, kRoadDotY, RoadDot, 5)) << "the road's fourth dot";

    EXPECT_EQ(std::system(ClickAt(run.window, kTasksX, kTasksY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(run.window, kPanelX, kPanelY, [](Rgb c) { return Cream(c); }, 10)) << "the tasks window";
    for (int i = 0; i < 10 && TaskState(save, "unlock_zone_01") != "COMPLETED"; ++i) {
        EXPECT_EQ(std::system(ClickAt(run.window, kPayX, kPayY).c_str()), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    ASSERT_EQ(TaskState(save, "unlock_zone_01"), "COMPLETED");
    // The zone revives and the chain announces the next task: the camera
    // rises to it and the road's dot drops towards the bottom of the screen.
    EXPECT_TRUE(WaitForPixel(run.window, kRoadDotX, kRoadDotAfterFocusY, RoadDot, 15)) << "the camera on the next task";
    EXPECT_FALSE(RoadDot(ShownAt(run.window, kRoadDotX, kRoadDotY)));
    const GameRun ended = CloseUntilQuit(run.window, run.running);
    EXPECT_EQ(ended.exitCode, 0) << ended.output;
}

}  // namespace
}  // namespace Testing
