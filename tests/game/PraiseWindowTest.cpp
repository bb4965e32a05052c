#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/desktop/SdlPtr.h"
#include "tests/game/GameProcess.h"
#include "tests/game/LevelPictures.h"
#include "tests/platform/desktop/Pictures.h"

namespace Testing {
namespace {

using Engine::Desktop::SurfacePtr;

// The praise pop-up's burst springs up over the board's middle; its top
// arm stands clear of the word (logical pixels from the top).
constexpr int kBurstX = 540, kBurstArmY = 870;
constexpr int kBoardLeft = 170, kBoardBottom = 1400;

bool Gold(SDL_Color c) { return c.r > 200 && c.g > 120 && c.g < 215 && c.b < 130; }

// The road's level, played from the screenshots' fixed seed, makes a match
// big enough for praise; the game pictures the pop-up over the board.
TEST(PraiseWindow, APraisePopUpShowsOverTheBoardAfterABigMatch) {
    GameProcess game;
    const auto folder = game.DataFolder() / "shots";
    const GameRun run = game.Run("--play-road --level-screenshots '" + folder.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    SurfacePtr praise(IMG_Load((folder / "praise.png").c_str()));
    ASSERT_TRUE(praise) << "no praise picture: " << IMG_GetError();
    EXPECT_TRUE(Gold(PixelAt(praise.get(), kBurstX, kBurstArmY))) << "the burst behind the word";
    // The board still shows around the pop-up.
    EXPECT_FALSE(Gold(PixelAt(praise.get(), kBoardLeft + 40, kBoardBottom - 40))) << "a board cell, not the burst";
    ExpectLevelBackgroundAt(praise.get(), {{5, 1900}, {540, 1700}});
}

}  // namespace
}  // namespace Testing
