#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#include <pugixml.hpp>

#include "platform/desktop/SdlPtr.h"
#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/platform/desktop/Pictures.h"

namespace Testing {
namespace {

// In the game's logical picture: the map's tasks button, and the pay button
// of the tasks window's first row.
constexpr int kTasksX = 140, kTasksY = 1660;
constexpr int kPayX = 820, kPayY = 680;
// Inside the tasks window's panel, below its rows.
constexpr int kPanelX = 150, kPanelY = 1400;

std::string TaskState(const std::filesystem::path& save, const std::string& taskId) {
    pugi::xml_document document;
    if (!document.load_file(save.c_str())) return "no save";
    const pugi::xml_node task = document.child("root").child("tasks").find_child_by_attribute("id", taskId.c_str());
    return task ? task.attribute("state").value() : "no record";
}

// The first level won by the road player gives the first star; in the window
// the player opens the tasks, pays the first task and the map revives.
TEST(MapTasksWindow, AStarWonOnTheFirstLevelPaysTheFirstTaskInTheWindow) {
    GameProcess game;
    const auto save = game.DataFolder() / "velmoran" / "save.xml";
    ASSERT_EQ(game.Run("--headless --play-road").exitCode, 0);
    ASSERT_EQ(TaskState(save, "unlock_zone_01"), "no record");

    const auto shot = game.DataFolder() / "tasks.png";
    auto running = std::async(std::launch::async, [&] { return game.Run("--screenshot '" + shot.string() + "'"); });
    const unsigned long window = WaitForTitle(save);
    ASSERT_NE(window, 0u) << "the game showed no window";
    ClickThroughToTheMap(window);

    // The window grows in before its rows take clicks: the pay click is tried
    // until the task is paid.
    EXPECT_EQ(std::system(ClickAt(window, kTasksX, kTasksY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return Cream(c); }, 10)) << "the tasks window's panel";
    for (int i = 0; i < 10 && TaskState(save, "unlock_zone_01") != "COMPLETED"; ++i) {
        EXPECT_EQ(std::system(ClickAt(window, kPayX, kPayY).c_str()), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    EXPECT_EQ(TaskState(save, "unlock_zone_01"), "COMPLETED");
    // The row turns to its done face, the window closes and the zone revives.
    EXPECT_TRUE(WaitForPixel(window, kPanelX, kPanelY, [](Rgb c) { return !Cream(c); }, 15)) << "the window closed itself";
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const GameRun run = CloseUntilQuit(window, running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    Engine::Desktop::SurfacePtr picture(IMG_Load(shot.c_str()));
    ASSERT_TRUE(picture) << IMG_GetError();
    // The first zone's picture, alive and green behind its task objects.
    const SDL_Color zone = PixelAt(picture.get(), 120, 960 - 260);
    EXPECT_TRUE(Green(Rgb{zone.r, zone.g, zone.b})) << "the revived zone";
}

}  // namespace
}  // namespace Testing
