#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <string>

#include <pugixml.hpp>

#include "tests/game/EditedSaves.h"
#include "tests/game/GameClicks.h"
#include "tests/game/GameProcess.h"
#include "tests/game/WindowPicture.h"

namespace Testing {
namespace {

// In the logical picture: the feature column down the right side, one
// button every 160 pixels from the star chest's at the top; each button's
// icon and, under it, the plate of its state (light for a timer or a count,
// green for a ready mark), a point of the plate beside its text.
constexpr int kColumnX = 990, kIconY = 368, kPlateX = 930, kPlateY = 442, kButtonStep = 160;
// The chest window's chest and its collect button.
constexpr int kChestX = 540, kChestY = 880, kCollectX = 540, kCollectY = 1370;

// Levels 2 to 5 won after the first: the cinema, the piggy bank with its
// gold and the wheel with a free spin join the chest, whose stars suffice.
void WonUpToLevelFive(pugi::xml_node root) {
    WonUpToLevelSix(root);
    SeeTutorials(root, {"map_stars_chest"});
    SetSaved(root, "piggy_bank", "is_active", "True");
    SetSaved(root, "piggy_bank", "collected_gold", "300");
    SetSaved(root, "fortune_wheel", "has_free_spin", "True");
    SetSaved(root, "chests", "chest_stars_count", "3");
}

std::string Described(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

bool Plate(Rgb c) { return Cream(c) || Green(c); }

// The column after level 5: the chest (ready: its green mark), the cinema
// (ready), the piggy bank and the wheel, each in its own place, its icon
// drawn as itself and its state on its plate. Once the chest is opened, its
// button takes its counting look at once.
TEST(MapFeatureButtonsWindow, AfterLevelFiveEachButtonShowsItsIconWithItsStateInItsPlace) {
    GameProcess game;
    MapRun map = AfterTheFirstLevel(game, WonUpToLevelFive);
    const unsigned long window = map.window;
    ASSERT_NE(window, 0u) << "the game showed no window";
    ClickThroughToTheMap(window);
    const int last = kPlateY + 3 * kButtonStep;
    ASSERT_TRUE(WaitForPixel(window, kPlateX, last, Plate, 10)) << "the wheel's plate, fourth in the column";
    SaveWindowPicture(window, KeptPicture("feature_buttons.png"));
    for (int i = 0; i < 4; ++i) {
        const Rgb icon = ShownAt(window, kColumnX, kIconY + i * kButtonStep);
        const Rgb plate = ShownAt(window, kPlateX, kPlateY + i * kButtonStep);
        EXPECT_FALSE(Cream(icon)) << "button " << i << ": a pale plate over its icon " << Described(icon);
        EXPECT_TRUE(Plate(plate)) << "button " << i << ": no state plate in its place " << Described(plate);
    }
    EXPECT_TRUE(Green(ShownAt(window, kPlateX, kPlateY))) << "the chest shows it can be opened";

    const auto chestWindow = [&] { return WaitForPixel(window, kChestX, kChestY - 300, Cream, 1); };
    for (int i = 0; i < 10 && !chestWindow(); ++i) std::system(ClickAt(window, kColumnX, kIconY).c_str());
    ASSERT_TRUE(chestWindow()) << "the chest window";
    bool opened = false;
    for (int i = 0; i < 10 && !opened; ++i) {
        std::system(ClickAt(window, kChestX, kChestY).c_str());
        opened = WaitForPixel(window, kCollectX - 150, kCollectY, [](Rgb c) { return !Green(c); }, 1);
    }
    ASSERT_TRUE(opened) << "the chest opens";
    ASSERT_TRUE(WaitForPixel(window, kCollectX - 150, kCollectY, Green, 5)) << "the get button";
    EXPECT_EQ(std::system(ClickAt(window, kCollectX, kCollectY).c_str()), 0);
    EXPECT_TRUE(WaitForPixel(window, kPlateX, kPlateY, Cream, 10)) << "the opened chest counts its stars again";
    EXPECT_FALSE(Cream(ShownAt(window, kColumnX, kIconY))) << "nothing pale left over the chest";
    SaveWindowPicture(window, KeptPicture("feature_buttons_chest_opened.png"));
    const GameRun run = CloseUntilQuit(window, map.running);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace Testing
