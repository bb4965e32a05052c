#include <gtest/gtest.h>

#include <cstdlib>

#include <pugixml.hpp>

#include "tests/game/EditedSaves.h"
#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/game/WindowPicture.h"

namespace Testing {
namespace {

// With the map dragged down from the first zone: a point high on the screen
// inside the second zone and one low on it inside the first, both on
// bare ground.
constexpr int kSecondZoneX = 540, kSecondZoneY = 200;
constexpr int kFirstZoneX = 540, kFirstZoneY = 1500;

bool Fog(Rgb c) { return c.b > 200 && c.r > 180 && c.b >= c.r; }

// The first zone open since the first win, the second locked: once the map
// is dragged down to where they meet, fog lies over the second and the
// first shows clear under it.
TEST(MapFogWindow, TheLockedZoneLiesUnderFogAndTheOpenOneIsClear) {
    GameProcess game;
    MapRun run = AfterTheFirstLevel(game, [](pugi::xml_node root) {
        root.child("map")
            .find_child_by_attribute("maps_progress", "id", "map_01")
            .find_child_by_attribute("zones_progress", "id", "zone_02")
            .attribute("state")
            .set_value("0");
        SeeMapIntroductions(root);
        SeeStoryDialogues(root);
    });
    ASSERT_NE(run.window, 0u) << "the game showed no window";
    ClickThroughToTheMap(run.window);

    EXPECT_EQ(std::system(Drag(run.window, 540, 500, 1500).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(run.window, kSecondZoneX, kSecondZoneY, Fog, 5)) << "the second zone under fog";
    EXPECT_TRUE(SaveWindowPicture(run.window, KeptPicture("map-fog.png")));
    const Rgb open = ShownAt(run.window, kFirstZoneX, kFirstZoneY);
    EXPECT_FALSE(Fog(open)) << int(open.r) << "," << int(open.g) << "," << int(open.b);
    const GameRun ended = CloseUntilQuit(run.window, run.running);
    EXPECT_EQ(ended.exitCode, 0) << ended.output;
}

}  // namespace
}  // namespace Testing
