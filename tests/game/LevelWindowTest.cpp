#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/desktop/SdlPtr.h"
#include "tests/game/GameProcess.h"
#include "tests/game/LevelPictures.h"
#include "tests/platform/desktop/Pictures.h"

namespace Testing {
namespace {

using Engine::Desktop::SurfacePtr;

// The board's region of the game's logical picture (from the top): the
// first level's 7 x 7 board sits a little below the middle, under the top panel.
constexpr int kBoardLeft = 170, kBoardRight = 910, kBoardTop = 660, kBoardBottom = 1400;
// The top panel, and the win banner over the board.
constexpr int kPanelX = 540, kPanelY = 60;
constexpr int kBannerX = 300, kBannerY = 780;

bool Plate(SDL_Color c) { return c.b > 170 && c.b > c.r + 15 && c.g > 140 && std::max({c.r, c.g, c.b}) - c.r < 90; }
bool ItemColour(SDL_Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 110; }
bool Cream(SDL_Color c) { return c.r > 200 && c.g > 190 && c.b > 150; }

// How many of the board region's sample points show a cell plate and how
// many an item's colour, on a grid of every 10th pixel.
std::pair<int, int> PlatesAndItems(SDL_Surface* picture) {
    int plates = 0, items = 0;
    for (int y = kBoardTop; y < kBoardBottom; y += 10)
        for (int x = kBoardLeft; x < kBoardRight; x += 10) {
            const SDL_Color c = PixelAt(picture, x, y);
            plates += Plate(c);
            items += ItemColour(c);
        }
    return {plates, items};
}

SurfacePtr Load(const std::filesystem::path& file) {
    SurfacePtr picture(IMG_Load(file.c_str()));
    EXPECT_TRUE(picture) << file << ": " << IMG_GetError();
    return picture;
}

// Where the top panel's moves counter and its goal title and count are
// drawn (from the top left), clear of the gold's coin and digits.
constexpr SDL_Rect kMovesArea{80, 80, 160, 170}, kGoalTitleArea{300, 40, 180, 45}, kGoalCountArea{300, 245, 180, 45};

// The samples of an area, every other pixel, drawn in the panel's text colour
// (any blend of it over the cream panel) rather than the panel's own.
int InkIn(SDL_Surface* picture, SDL_Rect area) {
    int ink = 0;
    for (int y = area.y; y < area.y + area.h; y += 2)
        for (int x = area.x; x < area.x + area.w; x += 2) ink += PixelAt(picture, x, y).r < 200;
    return ink;
}

// The road plays the first level in the window by itself and the game
// pictures it as its first move cascades, at its win banner and as the top
// panel changes to the gold.
TEST(LevelWindow, TheBoardIsDrawnMidCascadeAndUnderTheWinBanner) {
    GameProcess game;
    const auto folder = game.DataFolder() / "shots";
    const GameRun run = game.Run("--play-road --level-screenshots '" + folder.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("result=won"), std::string::npos) << run.output;

    const SurfacePtr cascade = Load(folder / "cascade.png");
    ASSERT_TRUE(cascade);
    const auto [plates, items] = PlatesAndItems(cascade.get());
    // Of 74 x 74 samples, about a third show plates around the items and
    // a quarter the items' shapes; the level's background shows neither.
    EXPECT_GT(plates, 1000) << "cell plates on the board";
    EXPECT_GT(items, 1100) << "items on the board";
    EXPECT_TRUE(Cream(PixelAt(cascade.get(), kPanelX, kPanelY))) << "the top panel";
    ExpectLevelBackgroundAt(cascade.get(), {{5, 1900}, {540, 1700}, {60, 1000}});

    const SurfacePtr win = Load(folder / "win.png");
    ASSERT_TRUE(win);
    EXPECT_TRUE(Cream(PixelAt(win.get(), kBannerX, kBannerY))) << "the win banner";
    const auto [winPlates, winItems] = PlatesAndItems(win.get());
    EXPECT_GT(winPlates, 500) << "the board around the banner";
    EXPECT_GT(winItems, 700) << "the items around the banner";

    // Half way into the change the gold shows and the moves and goals have gone.
    const SurfacePtr money = Load(folder / "money.png");
    ASSERT_TRUE(money);
    EXPECT_EQ(InkIn(money.get(), kMovesArea), 0) << "the moves counter under the gold";
    EXPECT_EQ(InkIn(money.get(), kGoalTitleArea), 0) << "the goals' title under the gold";
    EXPECT_EQ(InkIn(money.get(), kGoalCountArea), 0) << "the goal's count under the gold";
    EXPECT_GT(InkIn(money.get(), {470, 110, 260, 110}), 100) << "the gold's digits";
}

}  // namespace
}  // namespace Testing
